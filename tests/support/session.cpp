#include "support/session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/base/error.h"

namespace smithereens {
namespace {

// Between fork and exec, in a test that may run threads, only what a signal handler may call.
// The command takes every signal as a program does by default, whatever the test was doing with
// them, and none of the test's descriptors but these three.
void Prepare(int input, int output, int errors) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (int signal = 1; signal < NSIG; ++signal) std::signal(signal, SIG_DFL);
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  dup2(errors, STDERR_FILENO);
  close_range(3, ~0U, 0);
}

[[noreturn]] void Become(const std::string& script) {
  execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
  _exit(127);
}

void Close(int& descriptor) {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

}  // namespace

Janitor::Janitor(const std::string& command) {
  // Only the pipe's end sets it to work: not a signal from the terminal, nor the test's end.
  const std::string script = "trap '' HUP INT TERM QUIT PIPE; read -r _; " + command;
  int order[2], done[2];
  if (pipe2(order, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
  if (pipe2(done, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
  const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
  const pid_t parent = fork();
  if (parent == 0) {
    // The child of a child that ends at once, so that ending the test's children misses it.
    setsid();
    if (fork() != 0) _exit(0);
    Prepare(order[0], done[1], nothing);
    Become(script);
  }
  close(order[0]);
  close(done[1]);
  close(nothing);
  _order = order[1];
  _done = done[0];
  if (parent < 0) throw Error("Cannot start a janitor");
  waitpid(parent, nullptr, 0);
}

Janitor::~Janitor() {
  if (_order < 0) return;
  Close(_order);
  std::array<char, 64> buffer;
  for (ssize_t size; (size = read(_done, buffer.data(), buffer.size())) != 0;) {
    if (size < 0 && errno != EINTR) break;
  }
  Close(_done);
}

Janitor::Janitor(Janitor&& other) noexcept
    : _order(std::exchange(other._order, -1)), _done(std::exchange(other._done, -1)) {}

std::optional<Janitor> ForbidWrites(const std::filesystem::path& folder) {
  // Root writes through permissions, so for root the folder is made immutable.
  const bool root = geteuid() == 0;
  const std::string quoted = fmt::format("'{}'", folder.string());
  Janitor allowing(fmt::format("{} {}", root ? "chattr -i" : "chmod u+w", quoted));
  if (std::system(
          fmt::format("{} {} 2>/dev/null", root ? "chattr +i" : "chmod a-w", quoted).c_str()) != 0)
    return std::nullopt;
  return allowing;
}

Session::Session(const std::string& command, int output, int errors) {
  // The command starts once its session is made and its janitor is at work, and not at all if the
  // test dies before.
  int ready[2], go[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
  if (pipe2(go, O_CLOEXEC) != 0) throw Error("Cannot make a pipe");
  const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
  _leader = fork();
  if (_leader == 0) {
    setsid();
    close(ready[0]);
    close(go[1]);
    char byte = '!';
    if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(127);
    Prepare(nothing, output >= 0 ? output : nothing, errors >= 0 ? errors : nothing);
    Become(command);
  }
  for (const int end : {ready[1], go[0], nothing}) close(end);
  char byte = 0;
  bool made = _leader > 0 && read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  if (made) {
    // The group, and so the game and any process that it forks, such as a dialog.
    try {
      _janitor.emplace(fmt::format("kill -KILL -{}", _leader));
      made = write(go[1], &byte, 1) == 1;
    } catch (const Error&) {
      made = false;
    }
  }
  close(go[1]);
  if (!made) {
    _janitor.reset();
    if (_leader > 0) waitpid(_leader, nullptr, 0);
    throw Error("Cannot start {}", command);
  }
}

Session::~Session() {
  End();
  // Until the leader is reaped, neither its group nor its session can be another's.
  _janitor.reset();
  waitpid(_leader, nullptr, 0);
}

std::optional<int> AwaitEnd(pid_t child, int patience) {
  // The C library declares no pidfd_open for C++.
  const int process = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  if (process < 0) throw Error("Cannot watch the process {}", child);
  pollfd end{process, POLLIN, 0};
  const bool ended = poll(&end, 1, patience) == 1;
  close(process);
  if (!ended) return std::nullopt;
  siginfo_t info{};
  waitid(P_PID, child, &info, WEXITED | WNOWAIT);
  return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
}

std::optional<int> Session::AwaitEnd(int patience) {
  return smithereens::AwaitEnd(_leader, patience);
}

int Session::End() {
  kill(-_leader, SIGKILL);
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
    if (fields >> state >> parent >> group >> session && session == _leader) {
      const pid_t process = std::stoi(name);
      kill(process, SIGKILL);
      count += process != _leader;
    }
  }
  return count;
}

}  // namespace smithereens
