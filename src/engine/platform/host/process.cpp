#include "engine/platform/host/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bitset>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/error.h"

namespace smithereens {
namespace {

// Those that the program ignores for itself, and hands back to what it starts.
constexpr int kIgnored[] = {SIGPIPE, SIGXFSZ};

// What a desktop usually gives a program at the least: its soft limits are raised that far where
// the hard ones let them.
constexpr rlim_t kUsualOpenFiles = 1024;  // No more, since a library may still use select().
constexpr rlim_t kUsualStack = 8 << 20;   // Bytes.

bool isSetUp = false;
sigset_t maskAtStart;
std::bitset<NSIG> ignoredAtStart;

void OpenClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // The lowest free number is this one, since those below it are open by now.
    if (fcntl(stream, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
  }
}

// Of those ignored for the program: the ones that what it starts handles by default.
sigset_t RestoredToDefault() {
  sigset_t restored;
  sigemptyset(&restored);
  for (const int number : kIgnored) {
    if (!ignoredAtStart[number]) sigaddset(&restored, number);
  }
  return restored;
}

void RaiseSoftLimit(int resource, rlim_t wanted) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
      limit.rlim_cur >= wanted) {
    return;
  }
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
  setrlimit(resource, &limit);
}

rlimit Limit(int resource) {
  rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
  getrlimit(resource, &limit);
  return limit;
}

}  // namespace

void SetUpProcess() {
  if (std::exchange(isSetUp, true)) return;
  OpenClosedStandardStreams();
  pthread_sigmask(SIG_SETMASK, nullptr, &maskAtStart);
  for (int number = 1; number < NSIG; ++number) {
    struct sigaction action {};
    ignoredAtStart[number] =
        sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
  }
  for (const int number : kIgnored) std::signal(number, SIG_IGN);
  RaiseSoftLimit(RLIMIT_NOFILE, kUsualOpenFiles);
  RaiseSoftLimit(RLIMIT_STACK, kUsualStack);
}

void ExpectStack(std::size_t bytes) {
  const rlim_t limit = Limit(RLIMIT_STACK).rlim_cur;
  if (limit != RLIM_INFINITY && limit < bytes) {
    throw Error(
        "The stack may hold only {} KiB, and the game needs {} KiB: raise the limit (ulimit "
        "-s {})",
        limit >> 10, bytes >> 10, bytes >> 10);
  }
}

void ExpectOpenFiles(int more) {
  const rlim_t limit = Limit(RLIMIT_NOFILE).rlim_cur;
  if (limit == RLIM_INFINITY) return;
  std::error_code failure;
  const std::filesystem::directory_iterator descriptors("/proc/self/fd", failure);
  rlim_t open = limit;  // When not one more can be opened to list them.
  if (!failure) {
    open = static_cast<rlim_t>(std::distance(std::filesystem::begin(descriptors), {})) - 1;
  } else if (failure != std::errc::too_many_files_open) {
    return;  // Nothing to count them by.
  }
  const rlim_t needed = open + static_cast<rlim_t>(more);
  if (limit < needed) {
    throw Error(
        "The game may open only {} files at once, and needs {}: raise the limit (ulimit -n "
        "{})",
        limit, needed, needed);
  }
}

bool IgnoredAtStart(int number) { return ignoredAtStart[number]; }

void RestoreStartSignals() {
  if (!isSetUp) return;
  for (const int number : kIgnored) {
    if (!ignoredAtStart[number]) std::signal(number, SIG_DFL);
  }
  sigprocmask(SIG_SETMASK, &maskAtStart, nullptr);
}

bool Launch(const std::vector<std::string>& arguments) {
  std::vector<char*> words;
  for (const std::string& argument : arguments)
    words.push_back(const_cast<char*>(argument.c_str()));
  words.push_back(nullptr);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  const sigset_t restored = RestoredToDefault();
  posix_spawnattr_setsigdefault(&attributes, &restored);
  sigset_t mask = maskAtStart;
  if (!isSetUp) pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  posix_spawnattr_setsigmask(&attributes, &mask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child = 0;
  const bool started =
      posix_spawnp(&child, words[0], nullptr, &attributes, words.data(), environ) == 0;
  posix_spawnattr_destroy(&attributes);
  if (!started) return false;
  try {
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the program runs all the same, and stays a zombie once it ends.
  }
  return true;
}

}  // namespace smithereens
