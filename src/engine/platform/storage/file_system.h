#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/base/file.h"

namespace smithereens {

class DataFolderLock;

// What is at a path, seen as itself: a link is neither a file nor a folder, whatever it points to.
struct FileEntry {
  std::filesystem::path path;
  std::uintmax_t size = 0;  // Bytes.
  std::filesystem::file_time_type modified;
  bool isFolder = false;
  bool isFile = false;  // A regular file.
};

// A change refused since the folder that the files are held to is no longer at its path.
class FolderReplaced : public Error {
 public:
  using Error::Error;
};

// The folder found at a path, followed if that is a link, told from any other that is later found
// there: one moved or put there since, or one that the link was changed to lead to.
class HeldFolder {
 public:
  // Throws when no folder is there. With a descriptor, the folder that it has open, which is to be
  // the one at that path.
  explicit HeldFolder(std::filesystem::path path, int descriptor = -1);

  const std::filesystem::path& Path() const { return _path; }
  bool IsAtItsPath() const;

 private:
  std::filesystem::path _path;
  std::uint64_t _device = 0;
  std::uint64_t _inode = 0;
};

// The device's files. An operation that fails throws an Error that names the path and the reason:
// a DamagedFile when that is the content's fault, and a RefusedFile when it is the machine's. No
// file is read or written through a link at its name, so nothing at another place is reached
// through one; a folder that is a link is set aside by MakeFolder.
class FileSystem {
 public:
  using Path = std::filesystem::path;
  static constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();

  virtual ~FileSystem() = default;

  // Empty when nothing is at that path.
  virtual std::optional<FileEntry> Find(const Path& path) = 0;
  bool Exists(const Path& path) { return Find(path).has_value(); }

  // Its entries, by name. A missing folder has none.
  virtual std::vector<FileEntry> List(const Path& folder) = 0;

  // A file of more than `limit` bytes is refused before a byte is read.
  std::string Read(const Path& file, std::uintmax_t limit = kAnySize) {
    return ReadBounded(file, limit);
  }

  // With any missing parents, each of which survives a power cut once this returns. Fails when
  // anything but a folder, such as a link, is at its name.
  virtual void CreateFolder(const Path& folder) = 0;

  // Write and Append create a missing file; Create fails when anything is at that path, and returns
  // once its bytes would survive a power cut. A failure may leave a part of the bytes behind.
  virtual void Write(const Path& file, std::string_view bytes) = 0;
  virtual void Append(const Path& file, std::string_view bytes) = 0;
  virtual void Create(const Path& file, std::string_view bytes) = 0;

  // Returns once the names in the folder would survive a power cut.
  virtual void SyncFolder(const Path& folder) = 0;

  // Takes the place of whatever file is at `to`.
  virtual void Rename(const Path& from, const Path& to) = 0;

  // A missing path is no failure, and a folder goes with all that it holds.
  virtual void Remove(const Path& path) = 0;

  // Whatever fails, and whenever the process dies or the power is cut, the file holds its old bytes
  // or the new ones; once it returns, the new ones. Anything but a file at that path is set aside
  // first.
  void Replace(const Path& file, std::string_view bytes);

  // Moves what is at the path, whatever it is, to "<path>.unreadable-N" with the first free N.
  Path SetAside(const Path& path);

  // Sets aside anything but a file at the path, so that a file can be put there.
  void MakeWayForFile(const Path& file);

  // Creates the folder, with any missing parents, once anything else at its name is set aside.
  void MakeFolder(const Path& folder);

  // From now on, nothing in `folder` changes once `held` is not at its path, as when `folder` is
  // what a link leads to and that link is changed or that folder moved. Until it is let go, or held
  // to another.
  virtual void Hold(const Path& folder, HeldFolder held) = 0;
  virtual void LetGo(const Path& folder) = 0;

 protected:
  virtual std::string ReadBounded(const Path& file, std::uintmax_t limit) = 0;
};

// The real files. Held to a data folder, it changes nothing once the folder at that folder's path
// is no longer the one held, so that a game whose folder was moved or replaced while it ran does
// not mix its files into another's.
class DiskFileSystem : public FileSystem {
 public:
  DiskFileSystem() = default;
  explicit DiskFileSystem(const DataFolderLock& held) : _held(&held) {}

  std::optional<FileEntry> Find(const Path& path) override;
  std::vector<FileEntry> List(const Path& folder) override;
  void CreateFolder(const Path& folder) override;
  void Write(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Create(const Path& file, std::string_view bytes) override;
  void SyncFolder(const Path& folder) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;
  void Hold(const Path& folder, HeldFolder held) override;
  void LetGo(const Path& folder) override;

 protected:
  std::string ReadBounded(const Path& file, std::uintmax_t limit) override;

  // Throws unless the data folder, if any, is still at its path, and so is what is held for every
  // folder that holds `path`.
  void CheckHeld(const Path& path) const;

  // Returns once the bytes written to the open file would survive a power cut.
  virtual void SyncFile(int descriptor, const Path& file);

 private:
  const DataFolderLock* _held = nullptr;
  std::vector<std::pair<Path, HeldFolder>> _folders;  // Each with what it is held to.
};

}  // namespace smithereens
