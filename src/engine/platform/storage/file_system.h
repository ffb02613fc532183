#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace smithereens {

struct FileEntry {
  std::filesystem::path path;
  std::uintmax_t size = 0;  // Bytes.
  std::filesystem::file_time_type modified;
  bool isFolder = false;
};

// The device's files. An operation that fails throws an Error that names the path and the reason.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  virtual ~FileSystem() = default;

  // Empty when nothing is at that path.
  virtual std::optional<FileEntry> Find(const Path& path) = 0;
  bool Exists(const Path& path) { return Find(path).has_value(); }

  // Its files and folders, by name. A missing folder has none.
  virtual std::vector<FileEntry> List(const Path& folder) = 0;
  virtual std::string Read(const Path& file) = 0;

  // With any missing parents.
  virtual void CreateFolder(const Path& folder) = 0;

  // Both create a missing file. A failure may leave a part of the bytes behind.
  virtual void Write(const Path& file, std::string_view bytes) = 0;
  virtual void Append(const Path& file, std::string_view bytes) = 0;

  // Returns once the file would survive a power cut.
  virtual void Sync(const Path& file) = 0;

  // Takes the place of whatever file is at `to`.
  virtual void Rename(const Path& from, const Path& to) = 0;

  // A missing file is no failure.
  virtual void Remove(const Path& file) = 0;

  // Whatever fails, and whenever the process dies, the file holds its old bytes or the new ones.
  void Replace(const Path& file, std::string_view bytes);
};

// The real files.
class DiskFileSystem : public FileSystem {
 public:
  std::optional<FileEntry> Find(const Path& path) override;
  std::vector<FileEntry> List(const Path& folder) override;
  std::string Read(const Path& file) override;
  void CreateFolder(const Path& folder) override;
  void Write(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Sync(const Path& file) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;
};

// The real files for a test or a script: it counts the operations that change something, fails
// one of them on request, and never waits for the disk.
class FaultyFileSystem final : public DiskFileSystem {
 public:
  // The nth change from now on fails, counting from 1. A failing write leaves half its bytes.
  void FailChange(int nth) { _failingChange = _changes + nth; }
  // The same, but the process is killed there, with no chance to tidy up.
  void DieAtChange(int nth) {
    FailChange(nth);
    _dies = true;
  }
  int ChangeCount() const { return _changes; }

  void CreateFolder(const Path& folder) override;
  void Write(const Path& file, std::string_view bytes) override;
  void Append(const Path& file, std::string_view bytes) override;
  void Sync(const Path& file) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& file) override;

 private:
  std::string_view PartThatFits(std::string_view bytes) const;
  void CountChange(const Path& path);

  int _changes = 0;
  int _failingChange = 0;
  bool _dies = false;
};

}  // namespace smithereens
