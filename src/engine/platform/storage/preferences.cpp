/*
 * Keeps whole numbers by key in memory and mirrors them to a JSON file. The constructor loads the
 * file once; GetInt reads only memory, and SetInt rewrites the whole file through
 * FileSystem::Replace. The _fileIsUnreadable flag links loading and saving: while it is set, the
 * damaged file must be moved away before a write.
 */
#include "engine/platform/storage/preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace smithereens {

namespace {

constexpr std::uintmax_t kMaxFileSize = 1 << 16;  // Far more than its few numbers.

bool IsInt(const nlohmann::json& value) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  using Limits = std::numeric_limits<int>;
  // A number written as 3.0 passes; 2.5 and 3000000000 do not. A double holds every 32-bit int
  // exactly, so the bounds are exact.
  return std::trunc(number) == number && number >= Limits::min() && number <= Limits::max();
}

}  // namespace

Preferences::Preferences(FileSystem& files, const Folders& folders)
    : _files(files), _file(folders.data / "preferences.json") {
  try {
    Read();
  } catch (const DamagedFile& damage) {
    LogError("{}", damage.what());
    _fileIsUnreadable = true;
    LoggingErrors([this] { SetAsideUnreadable(); });
  }
}

// A machine's refusal goes on: only what the file holds counts as damage.
void Preferences::Read() {
  const std::optional<FileEntry> found = _files.Find(_file);
  if (!found) return;
  if (!found->isFile) throw DamagedFile("Cannot read {}: not a file", _file.string());
  // With exceptions off, broken JSON parses to a discarded value, which is no object and so counts
  // as damage below.
  const auto json = nlohmann::json::parse(_files.Read(_file, kMaxFileSize), nullptr, false);
  if (!json.is_object()) throw DamagedFile("Cannot read {}: not a JSON object", _file.string());
  for (const auto& [key, value] : json.items()) {
    if (IsInt(value)) {
      _values[key] = value.get<int>();
    } else {
      LogWarning("{} keeps a default: {} is not a whole number", _file.string(), key);
    }
  }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const auto found = _values.find(key);
  return found == _values.end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
  _values[key] = value;
  LoggingErrors([this] {
    // If this throws, Replace is not reached and the flag stays set, so the next SetInt tries
    // again.
    SetAsideUnreadable();
    _files.Replace(_file, nlohmann::json(_values).dump(2) + '\n');
  });
}

void Preferences::SetAsideUnreadable() {
  if (!_fileIsUnreadable) return;
  if (_files.Exists(_file)) _files.SetAside(_file);
  _fileIsUnreadable = false;
}

}  // namespace smithereens
