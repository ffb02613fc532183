#include "engine/platform/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace smithereens {

Preferences::Preferences(FileSystem& files, const Folders& folders)
    : _files(files), _file(folders.data / "preferences.json") {
  constexpr std::uintmax_t kMaxFileSize = 1 << 16;  // Far more than its few numbers.
  try {
    const std::optional<FileEntry> found = _files.Find(_file);
    if (found && !found->isFile) {
      _files.SetAside(_file);
    } else if (found) {
      _values = nlohmann::json::parse(_files.Read(_file, kMaxFileSize));
    }
  } catch (const DamagedFile& error) {
    LogWarning("Ignoring {}", error.what());
  } catch (const nlohmann::json::exception& error) {
    LogWarning("Ignoring {}: {}", _file.string(), error.what());
  }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
  _values[key] = value;
  LoggingErrors([this] { _files.Replace(_file, nlohmann::json(_values).dump(2) + '\n'); });
}

}  // namespace smithereens
