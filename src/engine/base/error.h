#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace smithereens {

// What all our code throws. The message is one line that names the culprit.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// The use of a reference whose target has gone. It is always a programming error, so whatever
// drops other errors as expected ends still logs this one.
class MissingReference : public Error {
 public:
  using Error::Error;
};

}  // namespace smithereens
