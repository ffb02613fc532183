#include "engine/platform/storage/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/error.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;

// Far more than the few lines of the settings file that names the user's folders; no more of it is
// read, whatever it is.
constexpr std::size_t kMaxSettingsBytes = 64 << 10;

// Empty unless the variable holds an absolute path.
fs::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

fs::path BaseFolder(const char* variable, const char* fallbackInHome) {
  const fs::path chosen = PathIn(variable);
  return chosen.empty() ? PathIn("HOME") / fallbackInHome : chosen;
}

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::string_view reason) {
  throw Error("Cannot write to the data folder {}: {}", folder.string(), reason);
}

}  // namespace

fs::path UserDataFolder() {
  const fs::path base = BaseFolder("XDG_DATA_HOME", ".local/share");
  if (base.is_relative()) throw Error("There is no data folder: set HOME, or use --data-dir");
  return base / "smithereens";
}

fs::path UserPicturesFolder() {
  constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  const fs::path path = BaseFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
  // What is not a file, such as a pipe that would keep the game waiting, is not opened.
  std::error_code ignored;
  std::ifstream file;
  if (fs::is_regular_file(path, ignored)) file.open(path, std::ios::binary);
  std::string text(kMaxSettingsBytes, '\0');
  text.resize(file.read(text.data(), std::ssize(text)).gcount());
  std::istringstream settings(std::move(text));
  for (std::string line; std::getline(settings, line);) {
    if (!line.starts_with(kSetting) || !line.ends_with('"')) continue;
    const std::string value = line.substr(kSetting.size(), line.size() - kSetting.size() - 1);
    if (value.starts_with(kHome)) return PathIn("HOME") / value.substr(kHome.size());
    if (value.starts_with('/')) return value;
  }
  return PathIn("HOME") / "Pictures";
}

DataFolderLock::DataFolderLock(const fs::path& folder) : _folder(folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure) ThrowUnwritable(folder, failure.message());
  if (access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder, std::strerror(errno));

  // Unlike the lock file, the folder cannot be deleted while it holds the game's files. The file is
  // locked as well, since that is all that a game of an earlier version looks at.
  try {
    Hold(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    _held.emplace(folder, _descriptors.front());

    const fs::path lock = folder / "lock";
    DiskFileSystem().MakeWayForFile(lock);
    Hold(open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666));
  } catch (...) {
    Release();
    throw;
  }
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Hold(int descriptor) {
  if (descriptor < 0) ThrowUnwritable(_folder, std::strerror(errno));
  _descriptors.push_back(descriptor);
  // A file system that has no locks is no reason to refuse to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw Error("The data folder {} is in use by another running game", _folder.string());
  }
}

void DataFolderLock::Release() {
  for (const int descriptor : _descriptors) close(descriptor);
  _descriptors.clear();
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "smithereens-XXXXXX";
  if (!mkdtemp(name.data())) throw Error("Cannot create {}: {}", name, std::strerror(errno));
  _path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace smithereens
