#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/host/process.h"
#include "engine/platform/host/stop_signals.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "support/session.h"

namespace smithereens {
namespace {

using namespace std::chrono_literals;

// Keeps the thread busy for that long, as a frame's work does.
void Work(std::chrono::microseconds time) {
  const auto end = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < end) {
  }
}

// In a forked process: the signals as a program has them when it is started from a terminal,
// whatever the test's own were.
void HandleSignalsByDefault() {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  for (const int signal : {SIGHUP, SIGINT, SIGTERM, SIGXCPU, SIGPIPE, SIGXFSZ})
    std::signal(signal, SIG_DFL);
}

// A stop that the loop does not answer is saved by the stop's own thread, and then ends the
// process; so each game here is a process of its own. Its state is two numbers, which a change
// sets one after the other, so that a save made in the middle of one would show them apart.
class StuckStopTest : public testing::Test {
 protected:
  struct Outcome {
    int status = -1;
    std::string saved;
  };

  // Plays a loop that changes the state and then waits away from it, for ever once it has made
  // `changes`; stops it by the signal once it is under way.
  Outcome Play(int changes, int signal) {
    int ready[2];
    if (pipe(ready) != 0) return {};
    const std::filesystem::path saved = folder.Path() / "saved";
    std::filesystem::remove(saved);
    const pid_t game = fork();
    if (game == 0) {
      HandleSignalsByDefault();
      SetUpProcess();
      CatchStopSignals();
      const HeldState state;
      long first = 0, second = 0;
      const Subscription save =
          OnStuckStop().Subscribe([&] { std::ofstream(saved) << first << ' ' << second; });
      close(ready[1]);
      for (long change = 1;; ++change) {
        first = change;
        Work(200us);
        second = change;
        const AwayFromState away;
        if (change < changes) {
          Work(50us);
        } else {
          for (;;) pause();  // A driver that never answers.
        }
      }
    }
    close(ready[1]);
    char ignored;
    static_cast<void>(read(ready[0], &ignored, 1));  // Its end of the pipe is closed.
    close(ready[0]);
    kill(game, signal);
    const std::optional<int> status = AwaitEnd(game, 30'000);
    kill(game, SIGKILL);  // If it hangs.
    waitpid(game, nullptr, 0);
    return {status.value_or(-1), std::filesystem::exists(saved) ? files.Read(saved) : ""};
  }

  TemporaryFolder folder;
  DiskFileSystem files;
};

TEST_F(StuckStopTest, TheStopsThreadSavesAWholeStateWhetherTheLoopIsBusyOrWaitsForEver) {
  const std::pair<int, const char*> loops[] = {{INT_MAX, "busy, and never reading the stop"},
                                               {1, "waiting at once"},
                                               {1000, "waiting later"}};
  for (const auto& [changes, loop] : loops) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGXCPU}) {
      SCOPED_TRACE(fmt::format("{}, {}", loop, strsignal(signal)));
      const Outcome outcome = Play(changes, signal);
      EXPECT_EQ(outcome.status, 1);
      std::istringstream saved(outcome.saved);
      long first = 0, second = 0;
      ASSERT_TRUE(saved >> first >> second) << outcome.saved;
      EXPECT_EQ(first, second);
      EXPECT_GT(first, 0);
      EXPECT_LE(first, changes);
    }
  }
}

// What the game starts, such as the browser for its privacy policy, handles signals as the game
// did when it started: not blocked, and ignored only where they were then.
TEST(LaunchTest, AProgramThatTheGameStartsHasTheSignalsThatTheGameStartedWith) {
  const TemporaryFolder folder;
  const std::filesystem::path told = folder.Path() / "signals";
  const pid_t game = fork();
  if (game == 0) {
    HandleSignalsByDefault();
    std::signal(SIGHUP, SIG_IGN);  // As nohup starts it.
    SetUpProcess();
    CatchStopSignals();
    // The program tells of itself on the standard output that it is given, which is the file.
    const int output = open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || dup2(output, STDOUT_FILENO) < 0) _exit(2);
    if (!Launch({"grep", "-E", "^Sig(Blk|Ign)", "/proc/self/status"})) _exit(2);
    for (int tick = 0; tick < 600 && std::filesystem::file_size(told) == 0; ++tick) Work(50'000us);
    _exit(0);
  }
  const std::optional<int> status = AwaitEnd(game, 60'000);
  kill(game, SIGKILL);  // If it hangs.
  waitpid(game, nullptr, 0);
  ASSERT_EQ(status, 0);
  std::istringstream lines(DiskFileSystem().Read(told));
  std::map<std::string, std::uint64_t> masks;
  for (std::string name, mask; lines >> name >> mask;) masks[name] = std::stoull(mask, nullptr, 16);
  const auto has = [](std::uint64_t mask, int signal) { return mask >> (signal - 1) & 1; };
  EXPECT_TRUE(has(masks["SigIgn:"], SIGHUP));
  for (const int signal : {SIGINT, SIGTERM, SIGXCPU, SIGPIPE, SIGXFSZ}) {
    SCOPED_TRACE(strsignal(signal));
    EXPECT_FALSE(has(masks["SigIgn:"], signal) || has(masks["SigBlk:"], signal))
        << DiskFileSystem().Read(told);
  }
}

}  // namespace
}  // namespace smithereens
