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

}  // namespace smithereens
