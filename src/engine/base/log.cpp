#include "engine/base/log.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace smithereens {
namespace {

constexpr std::chrono::milliseconds kPatienceAtExit{1000};

// Text on its way to standard error, written by a thread of its own, so that a stream that is full,
// slow or gone never holds up the game: a pipe that nobody reads, a paused terminal, /dev/full.
// What does not fit while the stream is stuck is dropped and counted.
class ErrorStream {
 public:
  void Write(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    Append(text);
    _lastLine.clear();
  }

  // A line that comes again right after itself, as a failure in every frame does, is written once;
  // how often it came again is told before the next other text, and at a flush.
  void WriteLine(std::string_view line) {
    const std::scoped_lock lock(_mutex);
    if (line == _lastLine) {
      ++_repeats;
      return;
    }
    Append(line);
    _lastLine = line;
  }

  bool Flush(std::chrono::milliseconds patience) {
    std::unique_lock lock(_mutex);
    TellRepeats();
    return _changed.wait_for(lock, patience, [this] { return _waiting.empty() && !_writing; });
  }

 private:
  static constexpr std::size_t kMostWaiting = 1 << 20;  // Bytes.

  void TellRepeats() {
    if (_repeats == 0) return;
    const std::size_t repeats = std::exchange(_repeats, 0);
    _lastLine.clear();
    Append(repeats == 1 ? "The line above came once more\n"
                        : fmt::format("The line above came {} more times\n", repeats));
  }

  void Append(std::string_view text) {
    TellRepeats();
    if (_waiting.size() + text.size() > kMostWaiting) {
      ++_dropped;
      return;
    }
    if (_dropped > 0) {
      _waiting +=
          fmt::format("warning: {} lines of the log were lost\n", std::exchange(_dropped, 0));
    }
    _waiting += text;
    if (!_writer.joinable()) Start();
    _changed.notify_all();
  }

  // Where no thread can be had, as under a limit on the user's processes, each line is written as
  // it comes, which may wait on the stream; that is better than losing why the program ended.
  void Start() {
    try {
      _writer = std::thread([this] { Drain(); });
    } catch (const std::system_error&) {
      WriteAll(_waiting);
      _waiting.clear();
    }
  }

  [[noreturn]] void Drain() {
    std::unique_lock lock(_mutex);
    for (std::string text;;) {
      _changed.wait(lock, [this] { return !_waiting.empty(); });
      text.swap(_waiting);
      _writing = true;
      lock.unlock();
      WriteAll(text);
      text.clear();
      lock.lock();
      _writing = false;
      _changed.notify_all();
    }
  }

  // Whatever of it the stream takes: an error drops the rest, since nothing is left to tell it to.
  static void WriteAll(std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::string _waiting;
  std::size_t _dropped = 0;
  std::string _lastLine;  // Of the log, with its level, unless other text followed it.
  std::size_t _repeats = 0;
  bool _writing = false;
  std::thread _writer;  // Never joined: it may wait on the stream for as long as the process lives.
};

// Made once and never destroyed, since its thread may outlive every static object. A forked
// process has no writer of its own and perhaps a lock held by a thread that it lacks, so it makes
// another.
std::atomic<ErrorStream*> stream = nullptr;

ErrorStream& Stream() {
  static const bool once = [] {
    std::atexit([] { FlushStandardError(kPatienceAtExit); });
    pthread_atfork(nullptr, nullptr, [] { stream = new ErrorStream; });
    stream = new ErrorStream;
    return true;
  }();
  static_cast<void>(once);
  return *stream;
}

std::mutex captureMutex;
LogCapture* capture = nullptr;
std::atomic<int> errorCount = 0;

const char* Prefix(LogLevel level) {
  return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log(LogLevel level, std::string_view line) noexcept {
  if (level == LogLevel::Error) ++errorCount;
  try {
    {
      const std::scoped_lock lock(captureMutex);
      if (capture) {
        capture->lines.emplace_back(line);
        if (level == LogLevel::Error) capture->errors.emplace_back(line);
        return;
      }
    }
    Stream().WriteLine(fmt::format("{}{}\n", Prefix(level), line));
  } catch (...) {
    // Out of memory, or no thread to be had: the line is lost, and the game goes on.
  }
}

void WriteToStandardError(std::string_view text) noexcept {
  try {
    Stream().Write(text);
  } catch (...) {
  }
}

bool FlushStandardError(std::chrono::milliseconds patience) noexcept {
  try {
    return Stream().Flush(patience);
  } catch (...) {
    return false;
  }
}

int LoggedErrorCount() { return errorCount; }

LogCapture::LogCapture() {
  const std::scoped_lock lock(captureMutex);
  _outer = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(captureMutex);
  capture = _outer;
}

}  // namespace smithereens
