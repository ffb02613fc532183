#include "engine/platform/host/stop_signals.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/base/error.h"

namespace smithereens {
namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// In memory that forked processes share: the library that shows a dialog forks its process, which
// alone can tell this one its number.
struct Shared {
  std::atomic<bool> stopped;
  std::atomic<pid_t> dialog;  // The process of the dialog that is up, if any.
};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free);

Shared* shared = nullptr;
pid_t showing = 0;  // This process's number while a dialog is shown, which its forks inherit.

void OnStop(int) {
  shared->stopped = true;
  // Only while the dialog's process is a child not yet reaped can its number not be another's.
  siginfo_t child{};
  const pid_t dialog = shared->dialog;
  if (dialog > 0 && waitid(P_PID, dialog, &child, WEXITED | WNOHANG | WNOWAIT) == 0) {
    kill(dialog, SIGKILL);
  }
}

void InForkedChild() {
  if (showing == 0) return;
  for (const int number : kStopSignals) std::signal(number, SIG_DFL);
  std::signal(SIGPIPE, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != showing) _exit(EXIT_FAILURE);  // The parent died before the line above.
  shared->dialog = getpid();
  if (shared->stopped) _exit(EXIT_FAILURE);  // The stop came before the line above.
}

}  // namespace

void CatchStopSignals() {
  if (!shared) {
    void* memory =
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Error("Cannot share memory with a dialog's process");
    shared = new (memory) Shared{};
    pthread_atfork(nullptr, nullptr, InForkedChild);
  }
  struct sigaction action {};
  action.sa_handler = OnStop;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (const int number : kStopSignals) sigaction(number, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool StopSignalled() { return shared && shared->stopped; }

bool UnlessStopped(const std::function<bool()>& show) {
  if (!shared) return show();
  if (shared->stopped) return false;
  showing = getpid();
  const bool answered = show();
  showing = 0;
  shared->dialog = 0;
  return answered && !shared->stopped;
}

}  // namespace smithereens
