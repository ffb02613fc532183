#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/base/error.h"

namespace smithereens {

// What is at a path, seen as itself: a link is neither a file nor a folder, whatever it points to.
struct FileEntry {
  std::filesystem::path path;
  std::uintmax_t size = 0;  // Bytes.
  std::filesystem::file_time_type modified;
  bool isFolder = false;
  bool isFile = false;  // A regular file.
};

// Something at a path that cannot hold what is asked of it: a link, a folder, a device, or a file
// too large. It is the content's fault, not the machine's.
class DamagedFile : public Error {
 public:
  using Error::Error;
};

// The device's files. An operation that fails throws an Error that names the path and the reason,
// a DamagedFile when that is the content's fault. No file is read or written through a link at its
// name, so nothing at another place is reached through one; a folder that is a link is set aside
// by MakeFolder.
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

  // With any missing parents.
  virtual void CreateFolder(const Path& folder) = 0;

  // Write and Append create a missing file; Create fails when anything is at that path. A failure
  // may leave a part of the bytes behind.
  virtual void Write(const Path& file, std::string_view bytes) = 0;
  virtual void Append(const Path& file, std::string_view bytes) = 0;
  virtual void Create(const Path& file, std::string_view bytes) = 0;

  // Returns once the file, or the names in the folder, would survive a power cut.
  virtual void Sync(const Path& path) = 0;

  // Takes the place of whatever file is at `to`.
  virtual void Rename(const Path& from, const Path& to) = 0;

  // A missing path is no failure, and a folder goes with all that it holds.
  virtual void Remove(const Path& path) = 0;

  // Whatever fails, and whenever the process dies, the file holds its old bytes or the new ones.
  // Anything but a file at that path is set aside first.
  void Replace(const Path& file, std::string_view bytes);

  // Moves what is at the path, whatever it is, to "<path>.unreadable-N" with the first free N.
  Path SetAside(const Path& path);

  // Sets aside anything but a file at the path, so that a file can be put there.
  void MakeWayForFile(const Path& file);

  // Creates the folder, with any missing parents, once anything else at its name is set aside.
  void MakeFolder(const Path& folder);

 protected:
  virtual std::string ReadBounded(const Path& file, std::uintmax_t limit) = 0;
};

// The real files.
class DiskFileSystem : public FileSystem {
 public:
  std::optional<FileEntry> Find(const Path& path) override;
  std::vector<FileEntry> List(const Path& folder) override;
  void CreateFolder(const Path& folder) override;
  void Write(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Create(const Path& file, std::string_view bytes) override;
  void Sync(const Path& path) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;

 protected:
  std::string ReadBounded(const Path& file, std::uintmax_t limit) override;
};

// The real files for a test or a script: it counts the operations that change something, fails
// them on request, and never waits for the disk.
class FaultyFileSystem final : public DiskFileSystem {
 public:
  // The nth change from now on fails, counting from 1, as on a full disk; 0 fails none. A failing
  // write leaves half its bytes.
  void FailChange(int nth) { FailFrom(nth, false); }

  // The nth change from now on fails, and every later one does nothing and fails too, as if the
  // process had died there.
  void FailChangesFrom(int nth) { FailFrom(nth, true); }

  // Every read and change of that path fails for the reason, as the machine would refuse it.
  void Refuse(const Path& path, std::errc reason) { _refused[path] = reason; }
  void Allow(const Path& path) { _refused.erase(path); }

  // The nth change from now on kills the process, with no chance to tidy up. A write there leaves
  // half its bytes first.
  void DieAtChange(int nth) {
    FailChange(nth);
    _dies = true;
  }

  int ChangeCount() const { return _changes; }

  void CreateFolder(const Path& folder) override;
  void Write(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Create(const Path& file, std::string_view bytes) override;
  void Sync(const Path& path) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;

 protected:
  std::string ReadBounded(const Path& file, std::uintmax_t limit) override;

 private:
  enum class Fate { Done, Half, None };  // How much of a change is made before it fails.

  void FailFrom(int nth, bool lasting);
  Fate NextChange(const Path& path);
  void CheckAllowed(const Path& path, std::string_view verb) const;
  std::string_view PartOf(std::string_view bytes, Fate fate) const;
  [[noreturn]] void Fail(const Path& path) const;

  int _changes = 0;
  int _failingChange = 0;
  bool _lasting = false;
  bool _dies = false;
  std::map<Path, std::errc> _refused;
};

}  // namespace smithereens
