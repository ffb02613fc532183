#include "engine/base/log.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <deque>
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
  }

  // A warning or an error that comes again soon after it came, as a failure in every frame does, is
  // counted rather than written, even between others; how often it came again is told once it has
  // stopped coming, once others push it out, and at a flush. Other lines, such as what a scripted
  // player does, are written as they come.
  void WriteLine(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(_mutex);
    const Moment now = std::chrono::steady_clock::now();
    TellRepeats([&](const Recent& recent) { return now - recent.last > kStillComing; });
    if (level == LogLevel::Info) return Append(line);
    if (const auto found = std::ranges::find(_recent, line, &Recent::line);
        found != _recent.end()) {
      ++found->repeats;
      found->last = now;
      return;
    }
    if (_recent.size() == kMostRecent) {
      Tell(_recent.front());
      _recent.pop_front();
    }
    Append(line);
    _recent.push_back({std::string(line), now});
  }

  bool Flush(std::chrono::milliseconds patience) {
    std::unique_lock lock(_mutex);
    TellRepeats([](const Recent&) { return true; });
    return _changed.wait_for(lock, patience, [this] { return _waiting.empty() && !_writing; });
  }

 private:
  using Moment = std::chrono::steady_clock::time_point;

  static constexpr std::size_t kMostWaiting = 1 << 20;  // Bytes.
  static constexpr std::size_t kMostRecent = 8;         // Lines that are counted when they repeat.
  static constexpr std::chrono::seconds kStillComing{2};

  struct Recent {
    std::string line;  // With its level and its end.
    Moment last;       // When it came last.
    std::size_t repeats = 0;
  };

  // How often it came again, if it did.
  void Tell(const Recent& recent) {
    if (recent.repeats == 0) return;
    const std::string_view line = std::string_view(recent.line).substr(0, recent.line.size() - 1);
    Append(fmt::format("{} (and {} more {})\n", line, recent.repeats,
                       recent.repeats == 1 ? "time" : "times"));
  }

  // Those that are done with are told and forgotten.
  template <class IsDone>
  void TellRepeats(IsDone isDone) {
    for (auto recent = _recent.begin(); recent != _recent.end();) {
      if (isDone(*recent)) {
        Tell(*recent);
        recent = _recent.erase(recent);
      } else {
        ++recent;
      }
    }
  }

  void Append(std::string_view text) {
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
  std::deque<Recent> _recent;  // The latest warnings and errors, first come first.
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
    Stream().WriteLine(level, fmt::format("{}{}\n", Prefix(level), line));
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
