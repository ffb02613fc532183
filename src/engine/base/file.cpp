/*
 * Opens, reads, writes and syncs files through one descriptor, turning failed system calls into
 * exceptions. The type and size are taken from the opened descriptor rather than the path, so they
 * belong to the very file that is then read or written. Failures carry errno to one function,
 * which picks the exception.
 */
#include "engine/base/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <utility>

namespace smithereens {

namespace fs = std::filesystem;

void ThrowFileError(std::error_code failure, std::string_view verb, const fs::path& path) {
  const std::string message =
      fmt::format("Cannot {} {}: {}", verb, path.string(), failure.message());
  // A link is refused by name, and what cannot hold a file is the content's fault.
  if (failure == std::errc::too_many_symbolic_link_levels) {
    throw DamagedFile("Cannot {} {}: it is a link", verb, path.string());
  }
  // Opening a pipe for writing without waiting ends here when nobody has it open for reading.
  if (failure == std::errc::is_a_directory || failure == std::errc::no_such_device_or_address) {
    throw DamagedFile("{}", message);
  }
  throw RefusedFile(failure, "{}", message);
}

template <class Result>
Result OpenFile::Checked(Result result) const {
  if (result < 0) ThrowFileError({errno, std::generic_category()}, _verb, _path);
  return result;
}

// A failed open names the path and verb, so both members must be initialised before the
// descriptor, as their order in the class ensures.
OpenFile::OpenFile(fs::path path, int flags, std::string_view verb)
    : _path(std::move(path)),
      _verb(verb),
      _descriptor(Checked(open(_path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666))) {
  struct stat status = {};
  Checked(fstat(_descriptor, &status));
  _isFile = S_ISREG(status.st_mode);
  _size = _isFile ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

OpenFile::~OpenFile() {
  if (_descriptor >= 0) close(_descriptor);
}

void OpenFile::ExpectFile(std::uintmax_t limit) const {
  if (!_isFile) throw DamagedFile("Cannot {} {}: not a file", _verb, _path.string());
  if (_size > limit) TooLarge(limit);
}

std::string OpenFile::ReadAll(std::uintmax_t limit) const {
  ExpectFile(limit);
  // Read straight into the string, since a block on the stack would not fit a small one.
  constexpr std::size_t kBlock = 1 << 16;
  std::string bytes;
  for (;;) {
    const std::size_t start = bytes.size();
    bytes.resize(start + kBlock);
    const ssize_t count = Checked(read(_descriptor, bytes.data() + start, kBlock));
    // Keeps just the bytes that came: 70,000 may arrive as 65,536, then 4,464, and a read of 0
    // then trims the whole block and ends the loop.
    bytes.resize(start + count);
    if (count == 0) return bytes;
    if (bytes.size() > limit) TooLarge(limit);  // It grew since it was looked at.
  }
}

void OpenFile::WriteAll(std::string_view bytes) const {
  ExpectFile(std::numeric_limits<std::uintmax_t>::max());
  while (!bytes.empty()) {
    // A write may take only part of the bytes; the rest goes round again.
    bytes.remove_prefix(Checked(write(_descriptor, bytes.data(), bytes.size())));
  }
}

void OpenFile::Sync() const { Checked(fsync(_descriptor)); }

// The descriptor is forgotten before the result is checked, so the destructor doesn't close it
// again when this throws.
void OpenFile::Close() { Checked(close(std::exchange(_descriptor, -1))); }

void OpenFile::TooLarge(std::uintmax_t limit) const {
  throw DamagedFile("Cannot {} {}: larger than {} bytes", _verb, _path.string(), limit);
}

std::string ReadFile(const fs::path& path, std::uintmax_t limit) {
  return OpenFile(path, O_RDONLY, "read").ReadAll(limit);
}

}  // namespace smithereens
