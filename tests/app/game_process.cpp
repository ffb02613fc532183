/*
 * Runs a command in a session of its own and lets a test wait on what it does. The waits share
 * Follow, a poll loop that gathers standard error into _errors and inotify events into _changes,
 * and looks at the caller's condition in between. Nothing is gathered outside a wait, so Errors
 * and Changes tell the state as of the last one.
 */
#include "app/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "engine/base/error.h"

namespace smithereens {
namespace {

constexpr int kPatience = 60'000;  // Milliseconds without news before a wait gives up.
constexpr int kTick = 50;          // Milliseconds between looks at a condition.

// Each a step of writing a file; reading one is not. A write of many parts is one change.
constexpr std::uint32_t kChanges = IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE;

}  // namespace

GameProcess::GameProcess(const std::string& command) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
  _errorPipe = ends[0];
  try {
    _session.emplace(command, -1, ends[1]);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws.
    close(ends[0]);
    close(ends[1]);
    throw;
  }
  // With this copy open the pipe would never hang up, and Follow would miss the end of standard
  // error.
  close(ends[1]);
}

GameProcess::~GameProcess() {
  // The session goes first, as a write to a pipe without a reader raises SIGPIPE.
  _session.reset();
  for (const int descriptor : {_errorPipe, _watcher}) {
    if (descriptor >= 0) close(descriptor);
  }
}

bool GameProcess::AwaitLine(std::string_view text) {
  return Follow([&] { return _errors.find(text) != std::string::npos; });
}

void GameProcess::CountChanges(const std::filesystem::path& folder) {
  // ReadChanges reads until nothing is left, and would block there without IN_NONBLOCK.
  _watcher = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (_watcher < 0) throw Error("Cannot watch {}", folder.string());
  Watch(folder);
}

bool GameProcess::AwaitChanges(int count) {
  return Follow([&] { return _changes >= count; });
}

bool GameProcess::Await(const std::function<bool()>& condition) { return Follow(condition); }

void GameProcess::Signal(int number) { kill(_session->Leader(), number); }

int GameProcess::Wait() {
  // A condition that never holds drains the pipe until it closes, so a talkative process does not
  // block on a full one.
  Follow([] { return false; });
  std::optional<int> status = _session->AwaitEnd(kPatience);
  if (!status) kill(_session->Leader(), SIGKILL);
  // Counts the changes made after standard error closed.
  if (_watcher >= 0) ReadChanges();
  return status ? *status : -1;
}

std::vector<pid_t> GameProcess::Children() const {
  std::vector<pid_t> children;
  std::ifstream listed(fmt::format("/proc/{0}/task/{0}/children", Id()));
  for (pid_t child = 0; listed >> child;) children.push_back(child);
  return children;
}

int GameProcess::KillLeftovers() { return _session->End(); }

bool GameProcess::ReadErrors() {
  std::array<char, 4096> buffer;
  const ssize_t size = read(_errorPipe, buffer.data(), buffer.size());
  if (size > 0) _errors.append(buffer.data(), size);
  return size > 0;
}

void GameProcess::ReadChanges() {
  alignas(inotify_event) std::array<char, 16384> buffer;
  for (ssize_t size; (size = read(_watcher, buffer.data(), buffer.size())) > 0;) {
    for (ssize_t at = 0; at < size;) {
      const auto& event = *reinterpret_cast<const inotify_event*>(buffer.data() + at);
      at += sizeof(inotify_event) + event.len;
      // The kernel also sends events that nobody asked for, such as IN_IGNORED when a watched
      // folder goes.
      if (!(event.mask & kChanges)) continue;
      ++_changes;
      // What is made in the folder before it is watched goes uncounted, which only shifts the
      // count a little.
      if ((event.mask & IN_CREATE) && (event.mask & IN_ISDIR)) {
        Watch(_watched.at(event.wd) / event.name);
      }
    }
  }
}

void GameProcess::Watch(const std::filesystem::path& folder) {
  const int watch = inotify_add_watch(_watcher, folder.c_str(), kChanges);
  if (watch >= 0) _watched[watch] = folder;
}

template <class Condition>
bool GameProcess::Follow(Condition done) {
  for (int quiet = 0; !done();) {
    std::array<pollfd, 2> sources{{{_errorPipe, POLLIN, 0}, {_watcher, POLLIN, 0}}};
    const int ready = poll(sources.data(), _watcher >= 0 ? 2 : 1, kTick);
    // Only silence adds up: 1200 ticks of 50 ms in a row make the minute, and news starts it
    // again.
    if (ready < 0 || (ready == 0 && (quiet += kTick) >= kPatience)) return false;
    if (ready == 0) continue;
    quiet = 0;
    if (sources[1].revents & POLLIN) ReadChanges();
    if ((sources[0].revents & (POLLIN | POLLHUP)) && !ReadErrors()) {
      if (_watcher >= 0) ReadChanges();
      // What came last may have met the condition.
      return done();
    }
  }
  return true;
}

}  // namespace smithereens
