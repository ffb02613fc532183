#pragma once

#include <fmt/core.h>

#include <chrono>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace smithereens {

enum class LogLevel { Info, Warning, Error };

// Writes one line to standard error, or to the innermost LogCapture. From any thread; it never
// throws, and never waits on the stream: standard error is written by a thread of its own, and what
// a stuck stream cannot take is dropped and counted.
void Log(LogLevel level, std::string_view line) noexcept;

// Text as it stands, in its turn with the log's lines.
void WriteToStandardError(std::string_view text) noexcept;

// Waits until what was written has reached the stream, or for so long: whether it has. A process
// that ends normally does so itself.
bool FlushStandardError(std::chrono::milliseconds patience) noexcept;

// Errors logged since the process began, captured ones included.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs game code from the frame loop: an exception is logged, and the frame goes on. Running out of
// memory is not: it goes on to the loop, which ends the game.
template <class Step>
void LoggingErrors(Step&& step) {
  try {
    step();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    Log(LogLevel::Error, error.what());
  }
}

// Keeps the lines logged while it lives, in place of printing them.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;   // Of every level.
  std::vector<std::string> errors;  // The errors among them.

 private:
  LogCapture* _outer;
};

}  // namespace smithereens
