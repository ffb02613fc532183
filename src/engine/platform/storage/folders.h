#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/platform/storage/file_system.h"

namespace smithereens {

// Where the application's files are.
struct Folders {
  std::filesystem::path data;      // Persistent and writable; no other running game uses it.
  std::filesystem::path pictures;  // The user's photos. It may be missing.
  std::filesystem::path assets;    // What is packed with the application.
};

// `$XDG_DATA_HOME/smithereens`.
std::filesystem::path UserDataFolder();
std::filesystem::path UserPicturesFolder();

// Creates a data folder and keeps every other running game out of it. Throws when the folder
// cannot be written or is held already, even if its lock file has been deleted since. The lock ends
// with the process, however that ends. A link, or anything but a file, at the lock's name is set
// aside. The folder may be a link, or be reached through links.
class DataFolderLock {
 public:
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  const std::filesystem::path& Folder() const { return _folder; }

  // Whether the folder at its path is still the one held, and not one moved or put there since.
  bool IsAtItsPath() const { return _held->IsAtItsPath(); }

 private:
  void Hold(int descriptor);
  void Release();

  std::filesystem::path _folder;
  std::vector<int> _descriptors;  // Each locked; the folder's first.
  std::optional<HeldFolder> _held;
};

// A fresh, empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace smithereens
