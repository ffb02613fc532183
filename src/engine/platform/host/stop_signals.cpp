#include "engine/platform/host/stop_signals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/platform/host/process.h"

namespace smithereens {
namespace {

using namespace std::chrono_literals;
using Moment = std::chrono::steady_clock::time_point;

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGXCPU};

// From the stop: how long the loop has to begin to end the game by itself, how long the stop's
// thread then tries to take the state, and when it ends a process that has saved and not ended.
constexpr auto kGrace = 750ms;
constexpr auto kLastChance = 1500ms;
constexpr auto kEnd = 1900ms;
constexpr auto kTry = 20ms;  // A look at whether the state can be had.

// In memory that forked processes share: the library that shows a dialog forks its process, which
// alone can tell this one its number.
struct Shared {
  std::atomic<bool> stopped;
  std::atomic<pid_t> dialog;  // The process of the dialog that is up, if any.
};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free);

Shared* shared = nullptr;
pid_t showing = 0;  // This process's number while a dialog is shown, which its forks inherit.

enum class Phase { NoGame, Playing, Ending, Ended };

// Made once and never destroyed, since the stop's thread may use it while the process ends.
struct Stopping {
  std::timed_mutex state;
  std::atomic<std::thread::id> holder;  // Of the state, while a thread holds it.
  std::atomic<bool> wanted = false;     // By a stop's thread, which is to have it next.
  // What the thread that let go of the state waits on, and since when; changed under the state.
  const char* awayFor = nullptr;
  Moment awaySince;
  Event<> onStuck;

  std::mutex mutex;  // For what follows.
  std::condition_variable changed;
  Phase phase = Phase::NoGame;
  std::string givenUp;  // Why a thread gave up, if one did.

  int signals = -1;  // Where the stop signals are read.
  int wake = -1;     // Where a thread that gives up says so.
};

Stopping& Stop() {
  static auto* const stopping = new Stopping;
  return *stopping;
}

void InForkedChild() {
  if (showing == 0) return;
  RestoreStartSignals();
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != showing) _exit(EXIT_FAILURE);  // The parent died before the line above.
  shared->dialog = getpid();
  if (shared->stopped) _exit(EXIT_FAILURE);  // The stop came before the line above.
}

// Only while the dialog's process is a child not yet reaped can its number not be another's. Once
// it is held by a descriptor, the signal reaches that process or none, whoever reaps it meanwhile.
void KillDialog() {
  const pid_t dialog = shared->dialog;
  if (dialog <= 0) return;
  // The C library declares no pidfd_open for C++.
  const int process = static_cast<int>(syscall(SYS_pidfd_open, dialog, 0));
  if (process < 0) return;
  siginfo_t child{};
  if (waitid(P_PIDFD, process, &child, WEXITED | WNOHANG | WNOWAIT) == 0) {
    syscall(SYS_pidfd_send_signal, process, SIGKILL, nullptr, 0);
  }
  close(process);
}

[[noreturn]] void End(const std::string& cause) {
  LogError("The game ended: {}", cause);
  FlushStandardError(100ms);
  _exit(EXIT_FAILURE);
}

// Why the stop came, once it has.
std::string AwaitStop() {
  Stopping& stop = Stop();
  std::array<pollfd, 2> sources{{{stop.signals, POLLIN, 0}, {stop.wake, POLLIN, 0}}};
  while (poll(sources.data(), sources.size(), -1) < 0) {
  }
  if (sources[0].revents & POLLIN) {
    signalfd_siginfo signal{};
    if (read(stop.signals, &signal, sizeof signal) == sizeof signal) {
      const int number = static_cast<int>(signal.ssi_signo);
      // That one is the kernel's, not a request of anyone's, so the log says what it means.
      return fmt::format("SIG{}{}", sigabbrev_np(number),
                         number == SIGXCPU ? " (the limit on processor time)" : "");
    }
  }
  const std::scoped_lock lock(stop.mutex);
  return stop.givenUp;
}

double SecondsSince(Moment moment) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - moment).count();
}

// Why the loop did not end the game, told by a thread that holds the state which the loop let go
// of. What the loop waits on is named only where it has waited there since before the stop: a loop
// that came back meanwhile, busy or starved of time, did not answer for reasons of its own.
std::string Unanswered(const std::string& cause, Moment stopped) {
  const Stopping& stop = Stop();
  if (stop.awayFor && stop.awaySince <= stopped) {
    return fmt::format("{} came while the game waited on {}, which did not answer within {:.1f} s",
                       cause, stop.awayFor, SecondsSince(stopped));
  }
  return fmt::format("{} came, and the game did not answer within {:.1f} s", cause,
                     SecondsSince(stopped));
}

// The save that the loop did not make, under the state, which the loop let go of while it was
// whole.
[[noreturn]] void SaveInPlaceOfTheLoop(const std::string& message) {
  Stopping& stop = Stop();
  stop.holder = std::this_thread::get_id();
  LoggingErrors([&] { stop.onStuck(); });
  End(message);
}

[[noreturn]] void Watch() {
  Stopping& stop = Stop();
  const std::string cause = AwaitStop();
  const Moment stopped = std::chrono::steady_clock::now();
  shared->stopped = true;
  KillDialog();

  std::unique_lock lock(stop.mutex);
  const bool givenUp = !stop.givenUp.empty();
  if (!givenUp) LogInfo("Asked to end by {}", cause);
  for (;;) {
    const Phase phase = stop.phase;
    const Moment now = std::chrono::steady_clock::now();
    const auto changes = [&](Moment until) {
      return stop.changed.wait_until(lock, until, [&] { return stop.phase != phase; });
    };
    if ((phase == Phase::Playing && (givenUp || now >= stopped + kGrace)) ||
        (phase == Phase::Ending && givenUp)) {
      // Whenever the loop comes back, it may be ending the game after all, or have ended it.
      stop.wanted = true;
      lock.unlock();
      if (stop.state.try_lock_for(kTry)) {
        lock.lock();
        const bool ended = stop.phase == Phase::Ended;
        lock.unlock();
        if (!ended) SaveInPlaceOfTheLoop(givenUp ? cause : Unanswered(cause, stopped));
        stop.state.unlock();
      }
      if (now >= stopped + kLastChance) {
        End(givenUp ? cause + ", and the game would not let go of its state to save it"
                    : fmt::format("{} came, and the game did not answer within {:.1f} s and "
                                  "would not let go of its state to save it",
                                  cause, SecondsSince(stopped)));
      }
      lock.lock();
    } else if (phase == Phase::Playing) {
      changes(stopped + kGrace);
    } else if (phase == Phase::Ending) {
      // The last save is on its way, and only a disk can hold it up.
      stop.changed.wait(lock, [&] { return stop.phase != Phase::Ending; });
    } else if (givenUp || !changes(std::max(stopped + kEnd, now + kTry))) {
      // No game, or one saved: the process ends by itself unless something that it closes holds it.
      End(givenUp ? cause
                  : fmt::format("{} came, and the game {}did not answer within {:.1f} s", cause,
                                phase == Phase::Ended ? "saved but " : "", SecondsSince(stopped)));
    }
  }
}

}  // namespace

void CatchStopSignals() {
  if (shared) return;
  void* memory =
      mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw Error("Cannot share memory with a dialog's process");
  shared = new (memory) Shared{};
  pthread_atfork(nullptr, nullptr, InForkedChild);

  sigset_t caught;
  sigemptyset(&caught);
  for (const int number : kStopSignals) {
    if (!IgnoredAtStart(number)) sigaddset(&caught, number);
  }
  pthread_sigmask(SIG_BLOCK, &caught, nullptr);
  Stopping& stop = Stop();
  stop.signals = signalfd(-1, &caught, SFD_CLOEXEC);
  stop.wake = eventfd(0, EFD_CLOEXEC);
  if (stop.signals < 0 || stop.wake < 0) throw Error("Cannot wait for a stop: {}", strerror(errno));
  try {
    std::thread(Watch).detach();
  } catch (const std::system_error& failure) {
    // Nothing would read them, and the refusal that follows is to end as they ask.
    pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
    close(std::exchange(stop.wake, -1));
    throw Error(
        "Cannot start a thread: {}. The limit on the user's processes (ulimit -u) may be "
        "reached.",
        failure.code().message());
  }
}

bool StopSignalled() { return shared && shared->stopped; }

HeldState::HeldState() {
  Stopping& stop = Stop();
  stop.state.lock();
  stop.holder = std::this_thread::get_id();
  const std::scoped_lock lock(stop.mutex);
  stop.phase = Phase::Playing;
}

HeldState::~HeldState() {
  Stopping& stop = Stop();
  {
    const std::scoped_lock lock(stop.mutex);
    stop.phase = Phase::Ended;
  }
  stop.changed.notify_all();
  stop.holder = std::thread::id();
  stop.state.unlock();
}

void HeldState::Ending() {
  Stopping& stop = Stop();
  {
    const std::scoped_lock lock(stop.mutex);
    stop.phase = Phase::Ending;
    stop.wanted = false;  // The loop keeps the state to make the last save itself.
  }
  stop.changed.notify_all();
}

AwayFromState::AwayFromState(const char* waitingFor) {
  Stopping& stop = Stop();
  if (stop.holder != std::this_thread::get_id()) return;
  _letGo = true;
  stop.awayFor = waitingFor;
  stop.awaySince = std::chrono::steady_clock::now();
  stop.holder = std::thread::id();
  stop.state.unlock();
}

AwayFromState::~AwayFromState() {
  if (!_letGo) return;
  Stopping& stop = Stop();
  // A stop's thread that waits for the state has it first, however often this one comes back,
  // and saves and ends the process.
  if (stop.wanted) {
    for (;;) pause();
  }
  stop.state.lock();
  stop.holder = std::this_thread::get_id();
  stop.awayFor = nullptr;
}

Event<>& OnStuckStop() { return Stop().onStuck; }

void GiveUp(const std::string& cause) {
  Stopping& stop = Stop();
  if (stop.wake < 0) End(cause);
  if (stop.holder == std::this_thread::get_id()) {
    stop.holder = std::thread::id();
    stop.state.unlock();
  }
  {
    const std::scoped_lock lock(stop.mutex);
    if (stop.givenUp.empty()) stop.givenUp = cause;
  }
  const std::uint64_t one = 1;
  write(stop.wake, &one, sizeof one);
  for (;;) pause();
}

bool UnlessStopped(const std::function<bool()>& show) {
  if (!shared) return show();
  if (shared->stopped) return false;
  // What was logged goes out before the dialog waits for the player. The log's thread is then idle
  // as the dialog's process is forked, with no lock held that the copy of the process would need.
  FlushStandardError(kTry * 5);
  showing = getpid();
  bool answered = false;
  {
    const AwayFromState away("a dialog");
    answered = show();
  }
  showing = 0;
  shared->dialog = 0;
  return answered && !shared->stopped;
}

}  // namespace smithereens
