#include "engine/platform/storage/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "engine/base/error.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;

void Check(std::error_code failure, std::string_view verb, const fs::path& path) {
  if (failure) throw Error("Cannot {} {}: {}", verb, path.string(), failure.message());
}

// An open file. `verb` says in an error what it was opened for.
class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags, std::string_view verb)
      : _path(path),
        _verb(verb),
        _descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
  ~OpenFile() { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = Checked(read(_descriptor, block.data(), block.size()))) {
      bytes.append(block.data(), count);
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      bytes.remove_prefix(Checked(write(_descriptor, bytes.data(), bytes.size())));
    }
  }

  void Sync() const { Checked(fsync(_descriptor)); }

 private:
  template <class Result>
  Result Checked(Result result) const {
    if (result < 0) Check({errno, std::generic_category()}, _verb, _path);
    return result;
  }

  const fs::path& _path;
  std::string_view _verb;
  int _descriptor;
};

std::optional<FileEntry> Describe(const fs::path& path, std::error_code& failure) {
  const fs::file_status status = fs::status(path, failure);
  if (status.type() == fs::file_type::not_found) failure.clear();
  if (!fs::exists(status)) return std::nullopt;
  return FileEntry{.path = path,
                   .size = fs::is_regular_file(status) ? fs::file_size(path, failure) : 0,
                   .modified = fs::last_write_time(path, failure),
                   .isFolder = fs::is_directory(status)};
}

}  // namespace

void FileSystem::Replace(const Path& file, std::string_view bytes) {
  const Path draft = Path(file) += ".tmp";
  try {
    Write(draft, bytes);
    Sync(draft);
    Rename(draft, file);
  } catch (const Error&) {
    try {
      Remove(draft);
    } catch (const Error&) {
      // The first failure is the one to report, and the next replacement reuses the draft.
    }
    throw;
  }
}

std::optional<FileEntry> DiskFileSystem::Find(const Path& path) {
  std::error_code failure;
  std::optional<FileEntry> entry = Describe(path, failure);
  Check(failure, "look at", path);
  return entry;
}

std::vector<FileEntry> DiskFileSystem::List(const Path& folder) {
  std::vector<FileEntry> entries;
  if (!Exists(folder)) return entries;
  std::error_code failure;
  for (fs::directory_iterator it(folder, failure), end; it != end; it.increment(failure)) {
    std::error_code unreachable;  // One broken link must not hide the rest.
    const std::optional<FileEntry> entry = Describe(it->path(), unreachable);
    if (entry && !unreachable) entries.push_back(*entry);
  }
  Check(failure, "list", folder);
  std::ranges::sort(entries, {}, &FileEntry::path);
  return entries;
}

std::string DiskFileSystem::Read(const Path& file) {
  return OpenFile(file, O_RDONLY | O_NONBLOCK, "read").ReadAll();
}

void DiskFileSystem::CreateFolder(const Path& folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  Check(failure, "create the folder", folder);
}

void DiskFileSystem::Write(const Path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC, "write").WriteAll(bytes);
}

void DiskFileSystem::Append(const Path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_APPEND, "write").WriteAll(bytes);
}

void DiskFileSystem::Sync(const Path& file) { OpenFile(file, O_RDONLY, "write").Sync(); }

void DiskFileSystem::Rename(const Path& from, const Path& to) {
  std::error_code failure;
  fs::rename(from, to, failure);
  Check(failure, fmt::format("rename {} to", from.string()), to);
}

void DiskFileSystem::Remove(const Path& file) {
  std::error_code failure;
  fs::remove(file, failure);
  Check(failure, "remove", file);
}

void FaultyFileSystem::CreateFolder(const Path& folder) {
  CountChange(folder);
  DiskFileSystem::CreateFolder(folder);
}

void FaultyFileSystem::Write(const Path& file, std::string_view bytes) {
  DiskFileSystem::Write(file, PartThatFits(bytes));
  CountChange(file);
}

void FaultyFileSystem::Append(const Path& file, std::string_view bytes) {
  DiskFileSystem::Append(file, PartThatFits(bytes));
  CountChange(file);
}

void FaultyFileSystem::Sync(const Path& file) { CountChange(file); }

void FaultyFileSystem::Rename(const Path& from, const Path& to) {
  CountChange(to);
  DiskFileSystem::Rename(from, to);
}

void FaultyFileSystem::Remove(const Path& file) {
  CountChange(file);
  DiskFileSystem::Remove(file);
}

std::string_view FaultyFileSystem::PartThatFits(std::string_view bytes) const {
  return _changes + 1 == _failingChange ? bytes.substr(0, bytes.size() / 2) : bytes;
}

void FaultyFileSystem::CountChange(const Path& path) {
  if (++_changes == _failingChange) {
    if (_dies) raise(SIGKILL);
    Check(std::make_error_code(std::errc::no_space_on_device), "write", path);
  }
}

}  // namespace smithereens
