#include "app/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>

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
  _process = fork();
  if (_process == 0) {
    setsid();
    dup2(ends[1], STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
    _exit(127);
  }
  close(ends[1]);
  _errorPipe = ends[0];
  if (_process < 0) throw Error("Cannot start {}", command);
  _session = _process;
}

GameProcess::~GameProcess() {
  if (_process > 0) {
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
  }
  for (const int descriptor : {_errorPipe, _watcher}) {
    if (descriptor >= 0) close(descriptor);
  }
}

bool GameProcess::AwaitLine(std::string_view text) {
  return Follow([&] { return _errors.find(text) != std::string::npos; });
}

void GameProcess::CountChanges(const std::filesystem::path& folder) {
  _watcher = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (_watcher < 0) throw Error("Cannot watch {}", folder.string());
  Watch(folder);
}

bool GameProcess::AwaitChanges(int count) {
  return Follow([&] { return _changes >= count; });
}

bool GameProcess::Await(const std::function<bool()>& condition) { return Follow(condition); }

void GameProcess::Signal(int number) { kill(_process, number); }

int GameProcess::Wait() {
  Follow([] { return false; });
  // The C library declares no pidfd_open for C++.
  const int process = static_cast<int>(syscall(SYS_pidfd_open, _process, 0));
  pollfd end{process, POLLIN, 0};
  const bool ended = poll(&end, 1, kPatience) == 1;
  close(process);
  if (!ended) kill(_process, SIGKILL);
  int status = 0;
  waitpid(_process, &status, 0);
  _process = -1;
  if (_watcher >= 0) ReadChanges();
  if (!ended) return -1;
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::vector<pid_t> GameProcess::Children() const {
  std::vector<pid_t> children;
  std::ifstream listed(fmt::format("/proc/{0}/task/{0}/children", _process));
  for (pid_t child = 0; listed >> child;) children.push_back(child);
  return children;
}

int GameProcess::KillLeftovers() {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // After the name, which may hold anything: the state, the parent, the group and the session.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string state;
    pid_t parent = 0, group = 0, session = 0;
    if (fields >> state >> parent >> group >> session && session == _session) {
      kill(std::stoi(name), SIGKILL);
      ++count;
    }
  }
  return count;
}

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
    if (ready < 0 || (ready == 0 && (quiet += kTick) >= kPatience)) return false;
    if (ready == 0) continue;
    quiet = 0;
    if (sources[1].revents & POLLIN) ReadChanges();
    if ((sources[0].revents & (POLLIN | POLLHUP)) && !ReadErrors()) {
      if (_watcher >= 0) ReadChanges();
      return done();
    }
  }
  return true;
}

}  // namespace smithereens
