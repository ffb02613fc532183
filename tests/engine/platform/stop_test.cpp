#include <SDL.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/host/process.h"
#include "engine/platform/host/stop_signals.h"
#include "engine/platform/host/window_host.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "support/session.h"
#include "support/virtual_screen.h"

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
  // Changes the state, holding it for `held`, and then waits away from it for `away`, on the
  // display; for ever once it has made `changes`.
  struct Loop {
    int changes = INT_MAX;
    std::chrono::microseconds held = 200us;
    std::chrono::microseconds away = 50us;
    bool readyWhileAway = false;  // The stop comes as it waits for ever, rather than at its start.
    bool neverLetsGo = false;     // As a loop held up by a file system that does not answer.
    bool givesUp = false;         // After its first change, while it holds the state.
  };

  struct Outcome {
    int status = -1;
    std::string saved;
    std::string errors;
  };

  // Plays the loop, and stops it by the signal, if any, once it is under way.
  Outcome Play(const Loop& loop, int signal = SIGTERM) {
    int ready[2];
    if (pipe(ready) != 0) return {};
    const std::filesystem::path saved = folder.Path() / "saved";
    const std::filesystem::path errors = folder.Path() / "errors";
    std::filesystem::remove(saved);
    const pid_t game = fork();
    if (game == 0) {
      HandleSignalsByDefault();
      const int output = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (output < 0 || dup2(output, STDERR_FILENO) < 0) _exit(2);
      SetUpProcess();
      CatchStopSignals();
      const HeldState state;
      long first = 0, second = 0;
      const Subscription save =
          OnStuckStop().Subscribe([&] { std::ofstream(saved) << first << ' ' << second; });
      if (!loop.readyWhileAway) close(ready[1]);
      for (long change = 1;; ++change) {
        first = change;
        Work(loop.held);
        second = change;
        if (loop.givesUp) GiveUp("a thread cannot go on");
        if (loop.neverLetsGo) continue;
        const AwayFromState away("the display");
        if (change < loop.changes) {
          Work(loop.away);
        } else {
          if (loop.readyWhileAway) close(ready[1]);
          for (;;) pause();  // A display that never answers.
        }
      }
    }
    close(ready[1]);
    char ignored;
    static_cast<void>(read(ready[0], &ignored, 1));  // Its end of the pipe is closed.
    close(ready[0]);
    if (signal != 0) kill(game, signal);
    const std::optional<int> status = AwaitEnd(game, 30'000);
    kill(game, SIGKILL);  // If it hangs.
    waitpid(game, nullptr, 0);
    return {status.value_or(-1), std::filesystem::exists(saved) ? files.Read(saved) : "",
            files.Read(errors)};
  }

  // Whether the save is of a whole state, after at least one change and at most `changes`.
  static testing::AssertionResult IsWhole(const Outcome& outcome, int changes = INT_MAX) {
    std::istringstream saved(outcome.saved);
    long first = 0, second = 0;
    if (!(saved >> first >> second) || first != second || first <= 0 || first > changes) {
      return testing::AssertionFailure() << "saved \"" << outcome.saved << "\"\n" << outcome.errors;
    }
    return testing::AssertionSuccess();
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
      const Outcome outcome = Play({.changes = changes}, signal);
      EXPECT_EQ(outcome.status, 1);
      EXPECT_TRUE(IsWhole(outcome, changes));
    }
  }
}

// The display is named only where the loop has waited on it since before the stop; a loop that is
// busy, or starved of time, or held up elsewhere only did not answer, for as long as it was given.
TEST_F(StuckStopTest, TheStopsMessageNamesTheDisplayOnlyWhereTheLoopWaitedOnItAllAlong) {
  const std::string waited =
      "SIGTERM came while the game waited on the display, which did not "
      "answer within ";
  const std::string unanswered = "SIGTERM came, and the game did not answer within ";
  const struct {
    const char* loop;
    Loop played;
    std::string told;
    double seconds;
    bool saves;
  } cases[] = {
      {"waiting since before the stop", {.changes = 1, .readyWhileAway = true}, waited, 0.75, true},
      {"busy", {}, unanswered, 0.75, true},
      {"never letting go", {.neverLetsGo = true}, unanswered, 1.5, false},
  };
  for (const auto& [loop, played, told, seconds, saves] : cases) {
    SCOPED_TRACE(loop);
    const Outcome outcome = Play(played);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(IsWhole(outcome), saves);
    const std::size_t at = outcome.errors.find(told);
    ASSERT_NE(at, std::string::npos) << outcome.errors;
    EXPECT_GE(std::stod(outcome.errors.substr(at + told.size())), seconds) << outcome.errors;
    EXPECT_EQ(outcome.errors.find("would not let go") != std::string::npos, !saves)
        << outcome.errors;
    EXPECT_EQ(outcome.errors.find("display") != std::string::npos, told == waited)
        << outcome.errors;
  }
}

// Each comes back from its waits a moment after it went, and holds the state for long between
// them: the stop's thread, which waits for the state meanwhile, would have it only by luck if the
// loop could take it back first.
TEST_F(StuckStopTest, ALoopThatComesBackAtOnceLeavesTheStateToTheStopsThread) {
  const Outcome outcome = Play({.held = 300ms, .away = 0us});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(IsWhole(outcome));
}

// As a loop whose display is gone gives up: it lets go of the state, and the stop's thread saves.
TEST_F(StuckStopTest, AThreadThatGivesUpHoldingTheStateLetsTheStopsThreadSaveIt) {
  const Outcome outcome = Play({.givesUp = true}, 0);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_TRUE(IsWhole(outcome, 1));
  EXPECT_THAT(outcome.errors, testing::HasSubstr("The game ended: a thread cannot go on"));
  EXPECT_THAT(outcome.errors, testing::Not(testing::HasSubstr("would not let go")));
}

// The window's loop lets go of the state while it waits for the display's events, which a display
// that stopped answering keeps from it for ever: here a watcher of the events that never returns,
// which the loop calls as it reads them.
TEST_F(StuckStopTest, TheWindowsLoopLetsGoOfTheStateWhileItWaitsForEvents) {
  const VirtualScreen screen({180, 320});
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const std::filesystem::path saved = folder.Path() / "saved";
  const std::filesystem::path errors = folder.Path() / "errors";
  const pid_t game = fork();
  if (game == 0) {
    HandleSignalsByDefault();
    const int output = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || dup2(output, STDERR_FILENO) < 0) _exit(2);
    close(ready[0]);
    SetUpProcess();
    CatchStopSignals();
    WindowHost window(SelfContainedFolders(folder.Path() / "data"), IVec2(180, 320));
    const Subscription save = OnStuckStop().Subscribe([&] { std::ofstream(saved) << "saved"; });
    SDL_AddEventWatch(
        [](void* told, SDL_Event* event) {
          if (event->type != SDL_MOUSEMOTION) return 1;
          close(*static_cast<int*>(told));
          for (;;) pause();
        },
        &ready[1]);
    window.Run();
    _exit(3);
  }
  close(ready[1]);
  // The pointer moves over the window until the game has seen it move.
  pollfd seen{ready[0], POLLIN, 0};
  for (int move = 0; move < 1200 && poll(&seen, 1, 50) == 0; ++move) {
    std::system(fmt::format("xdotool mousemove {} 60", 40 + move % 2).c_str());
  }
  close(ready[0]);
  kill(game, SIGTERM);
  const std::optional<int> status = AwaitEnd(game, 30'000);
  kill(game, SIGKILL);  // If it hangs.
  waitpid(game, nullptr, 0);
  const std::string told = files.Read(errors);
  EXPECT_EQ(status, 1) << told;
  EXPECT_TRUE(std::filesystem::exists(saved)) << told;
  EXPECT_THAT(told, testing::HasSubstr("waited on the display, which did not answer"));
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
