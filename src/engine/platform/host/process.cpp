#include "engine/platform/host/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bitset>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

namespace smithereens {
namespace {

// Those that the program ignores for itself, and hands back to what it starts.
constexpr int kIgnored[] = {SIGPIPE, SIGXFSZ};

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
