#include "engine/platform/storage/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace smithereens {

Preferences::Preferences(FileSystem& files, const Folders& folders)
    : _files(files), _file(folders.data / "preferences.json") {
  try {
    if (_files.Exists(_file)) _values = nlohmann::json::parse(_files.Read(_file));
  } catch (const std::exception& error) {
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
