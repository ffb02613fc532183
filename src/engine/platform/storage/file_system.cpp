#include "engine/platform/storage/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>

#include "engine/base/log.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Throw(std::error_code failure, std::string_view verb, const fs::path& path) {
  const std::string message =
      fmt::format("Cannot {} {}: {}", verb, path.string(), failure.message());
  // A link is refused by name, and what cannot hold a file is the content's fault.
  if (failure == std::errc::too_many_symbolic_link_levels) {
    throw DamagedFile("Cannot {} {}: it is a link", verb, path.string());
  }
  if (failure == std::errc::is_a_directory || failure == std::errc::no_such_device_or_address) {
    throw DamagedFile("{}", message);
  }
  throw Error("{}", message);
}

void Check(std::error_code failure, std::string_view verb, const fs::path& path) {
  if (failure) Throw(failure, verb, path);
}

// An open file, never through a link, and never waiting on a pipe or a device. `verb` says in an
// error what it was opened for.
class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags, std::string_view verb)
      : _path(path),
        _verb(verb),
        _descriptor(
            Checked(open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666))) {
    Checked(fstat(_descriptor, &_status));
  }
  ~OpenFile() { close(_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Refuses anything but a regular file of at most `limit` bytes.
  void ExpectFile(std::uintmax_t limit = FileSystem::kAnySize) const {
    if (!S_ISREG(_status.st_mode))
      throw DamagedFile("Cannot {} {}: not a file", _verb, _path.string());
    if (static_cast<std::uintmax_t>(_status.st_size) > limit) TooLarge(limit);
  }

  std::string ReadAll(std::uintmax_t limit) const {
    ExpectFile(limit);
    std::string bytes;
    std::array<char, 1 << 16> block;
    while (const ssize_t count = Checked(read(_descriptor, block.data(), block.size()))) {
      bytes.append(block.data(), count);
      if (bytes.size() > limit) TooLarge(limit);  // It grew since it was looked at.
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) const {
    ExpectFile();
    while (!bytes.empty()) {
      bytes.remove_prefix(Checked(write(_descriptor, bytes.data(), bytes.size())));
    }
  }

  void Sync() const { Checked(fsync(_descriptor)); }

 private:
  template <class Result>
  Result Checked(Result result) const {
    if (result < 0) Throw({errno, std::generic_category()}, _verb, _path);
    return result;
  }

  [[noreturn]] void TooLarge(std::uintmax_t limit) const {
    throw DamagedFile("Cannot {} {}: larger than {} bytes", _verb, _path.string(), limit);
  }

  const fs::path& _path;
  std::string_view _verb;
  int _descriptor;
  struct stat _status = {};
};

// The entry itself, a link included. Empty when nothing is there.
std::optional<FileEntry> Describe(const fs::path& path, std::error_code& failure) {
  struct stat status = {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno != ENOENT) failure.assign(errno, std::generic_category());
    return std::nullopt;
  }
  const auto modified = std::chrono::seconds(status.st_mtim.tv_sec) +
                        std::chrono::nanoseconds(status.st_mtim.tv_nsec);
  return FileEntry{
      .path = path,
      .size = S_ISREG(status.st_mode) ? static_cast<std::uintmax_t>(status.st_size) : 0,
      .modified = std::chrono::file_clock::from_sys(
          std::chrono::sys_time<std::chrono::nanoseconds>(modified)),
      .isFolder = S_ISDIR(status.st_mode),
      .isFile = S_ISREG(status.st_mode)};
}

}  // namespace

void FileSystem::Replace(const Path& file, std::string_view bytes) {
  const Path draft = Path(file) += ".tmp";
  if (Exists(draft)) Remove(draft);  // A crash left it, or it is in the way.
  MakeWayForFile(file);
  try {
    Create(draft, bytes);
    Sync(draft);
    Rename(draft, file);
  } catch (const Error&) {
    try {
      Remove(draft);
    } catch (const Error&) {
      // The first failure is the one to report, and the next replacement clears the draft.
    }
    throw;
  }
}

FileSystem::Path FileSystem::SetAside(const Path& path) {
  for (int number = 1;; ++number) {
    const Path kept = fmt::format("{}.unreadable-{}", path.string(), number);
    if (Exists(kept)) continue;
    Rename(path, kept);
    LogWarning("{} is kept as {}", path.string(), kept.string());
    return kept;
  }
}

void FileSystem::MakeWayForFile(const Path& file) {
  const std::optional<FileEntry> found = Find(file);
  if (found && !found->isFile) SetAside(file);
}

void FileSystem::MakeFolder(const Path& folder) {
  const std::optional<FileEntry> found = Find(folder);
  if (found && found->isFolder) return;
  if (found) SetAside(folder);
  CreateFolder(folder);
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
    std::error_code gone;  // Removed since the folder was read.
    if (std::optional<FileEntry> entry = Describe(it->path(), gone)) entries.push_back(*entry);
  }
  Check(failure, "list", folder);
  std::ranges::sort(entries, {}, &FileEntry::path);
  return entries;
}

std::string DiskFileSystem::ReadBounded(const Path& file, std::uintmax_t limit) {
  return OpenFile(file, O_RDONLY, "read").ReadAll(limit);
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

void DiskFileSystem::Create(const Path& file, std::string_view bytes) {
  OpenFile(file, O_WRONLY | O_CREAT | O_EXCL, "create").WriteAll(bytes);
}

void DiskFileSystem::Sync(const Path& path) { OpenFile(path, O_RDONLY, "write").Sync(); }

void DiskFileSystem::Rename(const Path& from, const Path& to) {
  std::error_code failure;
  fs::rename(from, to, failure);
  Check(failure, fmt::format("rename {} to", from.string()), to);
}

void DiskFileSystem::Remove(const Path& path) {
  std::error_code failure;
  fs::remove_all(path, failure);
  Check(failure, "remove", path);
}

void FaultyFileSystem::CreateFolder(const Path& folder) {
  if (NextChange(folder) != Fate::Done) Fail(folder);
  DiskFileSystem::CreateFolder(folder);
}

void FaultyFileSystem::Write(const Path& file, std::string_view bytes) {
  const Fate fate = NextChange(file);
  if (fate != Fate::None) DiskFileSystem::Write(file, PartOf(bytes, fate));
  if (fate != Fate::Done) Fail(file);
}

void FaultyFileSystem::Append(const Path& file, std::string_view bytes) {
  const Fate fate = NextChange(file);
  if (fate != Fate::None) DiskFileSystem::Append(file, PartOf(bytes, fate));
  if (fate != Fate::Done) Fail(file);
}

void FaultyFileSystem::Create(const Path& file, std::string_view bytes) {
  const Fate fate = NextChange(file);
  if (fate != Fate::None) DiskFileSystem::Create(file, PartOf(bytes, fate));
  if (fate != Fate::Done) Fail(file);
}

void FaultyFileSystem::Sync(const Path& path) {
  if (NextChange(path) != Fate::Done) Fail(path);
}

void FaultyFileSystem::Rename(const Path& from, const Path& to) {
  CheckAllowed(from, "write");
  if (NextChange(to) != Fate::Done) Fail(to);
  DiskFileSystem::Rename(from, to);
}

void FaultyFileSystem::Remove(const Path& path) {
  if (NextChange(path) != Fate::Done) Fail(path);
  DiskFileSystem::Remove(path);
}

std::string FaultyFileSystem::ReadBounded(const Path& file, std::uintmax_t limit) {
  CheckAllowed(file, "read");
  return DiskFileSystem::ReadBounded(file, limit);
}

void FaultyFileSystem::FailFrom(int nth, bool lasting) {
  _failingChange = nth > 0 ? _changes + nth : 0;
  _lasting = lasting;
}

FaultyFileSystem::Fate FaultyFileSystem::NextChange(const Path& path) {
  CheckAllowed(path, "write");
  ++_changes;
  if (_failingChange == 0 || _changes < _failingChange) return Fate::Done;
  if (_changes == _failingChange) return Fate::Half;
  return _lasting ? Fate::None : Fate::Done;
}

void FaultyFileSystem::CheckAllowed(const Path& path, std::string_view verb) const {
  const auto refused = _refused.find(path);
  if (refused != _refused.end()) Throw(std::make_error_code(refused->second), verb, path);
}

std::string_view FaultyFileSystem::PartOf(std::string_view bytes, Fate fate) const {
  return fate == Fate::Half ? bytes.substr(0, bytes.size() / 2) : bytes;
}

void FaultyFileSystem::Fail(const Path& path) const {
  if (_dies) raise(SIGKILL);
  Throw(std::make_error_code(std::errc::no_space_on_device), "write", path);
}

}  // namespace smithereens
