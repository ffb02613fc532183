#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/base/error.h"

namespace smithereens {

// Something at a path that cannot hold what is asked of it: a link, a folder, a device, or a file
// too large. It is the content's fault, not the machine's.
class DamagedFile : public Error {
 public:
  using Error::Error;
};

// What the machine refused, for a reason that the player may mend, such as a full disk.
class RefusedFile : public Error {
 public:
  template <class... Args>
  RefusedFile(std::error_code reason, fmt::format_string<Args...> format, Args&&... args)
      : Error(format, std::forward<Args>(args)...), _reason(reason) {}

  std::error_code Reason() const { return _reason; }

 private:
  std::error_code _reason;
};

// Throws for a failure of an operation on the path: a DamagedFile when that is the content's fault,
// otherwise a RefusedFile. Both name the path and the reason; `verb` says what was being done.
[[noreturn]] void ThrowFileError(std::error_code failure, std::string_view verb,
                                 const std::filesystem::path& path);

// An open file, never through a link at its name, and never waiting on a pipe or a device. Its
// failures are told as ThrowFileError tells them, with `verb` saying what it was opened for.
class OpenFile {
 public:
  OpenFile(std::filesystem::path path, int flags, std::string_view verb);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Refuses anything but a regular file of at most `limit` bytes.
  void ExpectFile(std::uintmax_t limit) const;

  std::string ReadAll(std::uintmax_t limit) const;
  void WriteAll(std::string_view bytes) const;

  int Descriptor() const { return _descriptor; }
  void Sync() const;

  // Some disks, such as a network's, tell of a failed write only here.
  void Close();

 private:
  template <class Result>
  Result Checked(Result result) const;

  [[noreturn]] void TooLarge(std::uintmax_t limit) const;

  std::filesystem::path _path;
  std::string_view _verb;
  int _descriptor;
  bool _isFile = false;
  std::uintmax_t _size = 0;  // Bytes, of a regular file.
};

// The whole of the regular file at `path`, through one opening. Anything else at its name, a link
// included, and a file of more than `limit` bytes, is refused as a DamagedFile before a byte is
// read; a file that grows meanwhile is read no further than the limit.
std::string ReadFile(const std::filesystem::path& path, std::uintmax_t limit);

}  // namespace smithereens
