#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/game_process.h"
#include "app/window_closer.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/assets.h"
#include "support/session.h"
#include "support/stalled_folder.h"
#include "support/virtual_screen.h"

// The game's own process, as a hostile machine runs it: a display that goes away or stalls, closed
// or full standard streams, and signals that its parent ignores.
namespace smithereens {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class ProcessTest : public testing::Test {
 protected:
  // Milliseconds: between looks at a game that tells nothing, and how long it is looked for.
  static constexpr int kTick = 50;
  static constexpr int kTicks = 1200;
  static constexpr int kPatience = 60'000;  // For a game that has been asked to end.

  // In the test's folder, with the programs on the path and the virtual screen as the display.
  // Their temporary folders are made in it too, so that one left by a kill goes with the test.
  std::string InFolder(std::string_view command) const {
    return fmt::format(
        "cd '{0}' && export PATH='{1}':$PATH XDG_DATA_HOME='{0}' TMPDIR='{0}' && {2}",
        here.string(), programs.string(), command);
  }

  // Starts the game on the data folder "data" in a shell that runs `before` first, through
  // `through`, such as a program that sets a limit; and waits until it has saved once, which it
  // does as soon as it is up.
  std::unique_ptr<GameProcess> Start(std::string_view before = "", std::string_view through = "") {
    auto game = std::make_unique<GameProcess>(
        InFolder(fmt::format("{} exec {} smithereens --data-dir data", before, through)));
    EXPECT_TRUE(game->Await([&] { return fs::exists(Save()); })) << game->Errors();
    return game;
  }

  fs::path Save() const { return here / "data/Saves/UserInventory.sav"; }

  // Whether the save, removed before, was written again, whole.
  bool SavedAgain() {
    std::error_code ignored;
    if (!fs::is_regular_file(Save(), ignored)) return false;
    return nlohmann::json::parse(files.Read(Save()), nullptr, false).contains("$type");
  }

  // Which signals the process ignores, from the kernel's own account of it.
  static std::uint64_t IgnoredSignals(pid_t process) {
    return Mask(fmt::format("/proc/{}/status", process), "SigIgn:");
  }

  static std::uint64_t Mask(const fs::path& status, std::string_view field) {
    std::ifstream lines(status);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(field)) return std::stoull(line.substr(field.size()), nullptr, 16);
    }
    return 0;
  }

  // Which signals each of the process's threads blocks, by its number.
  static std::map<pid_t, std::uint64_t> BlockedSignals(pid_t process) {
    std::map<pid_t, std::uint64_t> blocked;
    for (const auto& task : fs::directory_iterator(fmt::format("/proc/{}/task", process))) {
      blocked[std::stoi(task.path().filename())] = Mask(task.path() / "status", "SigBlk:");
    }
    return blocked;
  }

  static bool Has(std::uint64_t mask, int signal) { return mask >> (signal - 1) & 1; }

  void SetUp() override {
    for (const char* variable : {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  }

  TemporaryFolder folder;
  const fs::path here = folder.Path();
  const fs::path programs = Assets().Folder().parent_path();
  DiskFileSystem files;
  VirtualScreen screen{{360, 640}};
};

TEST_F(ProcessTest, ALostDisplayIsAStopWithItsSave) {
  const std::unique_ptr<GameProcess> game = Start();
  fs::remove(Save());
  kill(screen.Server(), SIGKILL);
  EXPECT_EQ(game->Wait(), 1) << game->Errors();
  EXPECT_TRUE(SavedAgain()) << game->Errors();
  EXPECT_THAT(game->Errors(), HasSubstr("Lost the connection to the display"));
  EXPECT_EQ(game->KillLeftovers(), 0);
}

// Each stop signal comes while the display is stopped, so that the loop waits on it for ever in
// the middle of a frame. The save is made all the same, of the state as the loop left it.
TEST_F(ProcessTest, AStopSavesEvenWhenTheDisplayNeverAnswers) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const std::unique_ptr<GameProcess> game = Start();
    kill(screen.Server(), SIGSTOP);
    fs::remove(Save());
    game->Signal(signal);
    const int status = game->Wait();
    kill(screen.Server(), SIGCONT);
    EXPECT_EQ(status, 1) << game->Errors();
    EXPECT_TRUE(SavedAgain()) << game->Errors();
    EXPECT_THAT(game->Errors(), HasSubstr("did not answer"));
    EXPECT_THAT(game->Errors(), Not(HasSubstr("XIO")));
    EXPECT_EQ(game->KillLeftovers(), 0);
    fs::remove_all(here / "data");
  }
}

// The driver of the software renderer is not given the threads that it asks for, and waits for
// them for ever. The game plays as a user of its own, so that nothing else counts against the
// limit on that user's processes.
TEST_F(ProcessTest, AStopSavesEvenWhenTheDriverNeverAnswers) {
  if (geteuid() != 0 || std::system("command -v setpriv prlimit >/dev/null") != 0) {
    GTEST_SKIP() << "Only root can play as a user of its own, with setpriv and prlimit";
  }
  fs::permissions(here, fs::perms::all, fs::perm_options::add);
  const std::unique_ptr<GameProcess> game =
      Start("export LP_NUM_THREADS=16;",
            "setpriv --reuid=54321 --regid=54321 --clear-groups prlimit --nproc=8");
  // Its loop waits for the driver for ever from its first frame on. Looked at every 50 ms, a loop
  // that runs is seen in a wait for a lock a few times in a row at most.
  int waits = 0;
  const auto calls = fmt::format("/proc/{0}/task/{0}/syscall", game->Id());
  ASSERT_TRUE(game->Await([&] {
    std::ifstream call(calls);
    long number = -1;
    waits = call >> number && number == SYS_futex ? waits + 1 : 0;
    return waits == 20;
  })) << game->Errors();
  fs::remove(Save());
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 1) << game->Errors();
  EXPECT_TRUE(SavedAgain()) << game->Errors();
  EXPECT_THAT(game->Errors(), HasSubstr("did not answer"));
  EXPECT_EQ(game->KillLeftovers(), 0);
}

// The Pictures folder is on a share that stopped answering as the picker lists it. The game goes on
// meanwhile, and a stop saves and ends it in order, within two seconds. Only the thread that waits
// on the share is left, which the kernel keeps until the share answers: the process is reaped then.
TEST_F(ProcessTest, AStopWhileThePicturesFolderDoesNotAnswerSavesAndEnds) {
  std::string why;
  const std::unique_ptr<StalledFolder> pictures = StalledFolder::Mount(here / "Pictures", why);
  if (!pictures) GTEST_SKIP() << why;
  // A player who has opened the photo window once, so that its button is on the HUD.
  files.Write(here / "photo.play",
              "start\nattack 60\nresume\nattack 60\nresume\nwait 0.3\nclick Photo\nwait 0.3\n"
              "expect window == TakePhotoWindow\n");
  ASSERT_EQ(
      std::system(
          InFolder("smithereens-playtest --data-dir data photo.play >/dev/null 2>&1").c_str()),
      0);
  // A sanitized build's leak check stops every thread as the process ends, and would wait for the
  // one that the kernel holds until the share answers.
  const std::unique_ptr<GameProcess> game =
      Start("export HOME=. XDG_CONFIG_HOME=. ASAN_OPTIONS=detect_leaks=0;");
  // In the window of 360 x 640: the HUD's photo button, the crop screen's way back to the photo
  // window, and its button that opens the picker. Each click is harmless where it misses.
  const std::pair<int, int> clicks[] = {{53, 268}, {150, 496}, {180, 523}};
  for (int click = 0; click < kTicks / 6 && !pictures->IsListed(); ++click) {
    const auto [x, y] = clicks[click % 3];
    std::system(fmt::format("xdotool mousemove {} {} click 1", x, y).c_str());
    pictures->AwaitListing(kTick * 6);
  }
  ASSERT_TRUE(pictures->IsListed()) << game->Errors();

  fs::remove(Save());
  const auto stopped = std::chrono::steady_clock::now();
  game->Signal(SIGTERM);
  // Its main thread has ended once the kernel tells it as a zombie.
  const auto mainThread = fmt::format("/proc/{0}/task/{0}/stat", game->Id());
  const auto hasEnded = [&] {
    std::ifstream stat(mainThread);
    std::string line;
    std::getline(stat, line);
    return line.size() > line.rfind(')') + 2 && line[line.rfind(')') + 2] == 'Z';
  };
  EXPECT_TRUE(game->Await(hasEnded)) << game->Errors();
  EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(2)) << game->Errors();
  EXPECT_TRUE(SavedAgain()) << game->Errors();
  pictures->Release();
  EXPECT_EQ(game->Wait(), 0) << game->Errors();
  EXPECT_EQ(game->KillLeftovers(), 0);
}

// So that a stop signal never interrupts a call of the game or of a library: it is read by a
// thread of the game's own, which blocks it too.
TEST_F(ProcessTest, EveryThreadOfTheGameBlocksTheStopSignals) {
  const std::unique_ptr<GameProcess> game = Start();
  const std::map<pid_t, std::uint64_t> threads = BlockedSignals(game->Id());
  EXPECT_GT(threads.size(), 3u);
  for (const auto& [thread, blocked] : threads) {
    EXPECT_TRUE(Has(blocked, SIGTERM) && Has(blocked, SIGINT) && Has(blocked, SIGHUP))
        << "thread " << thread;
  }
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->Errors();
}

// The files that the game opens would otherwise take the numbers of the closed streams: its log
// would be written into its lock, or into its connection to the display.
TEST_F(ProcessTest, TheGameRunsWithItsStandardStreamsClosed) {
  Session game(InFolder("exec smithereens --data-dir data <&- >&- 2>&-"));
  for (int tick = 0; !fs::exists(Save()) && tick < kTicks && !game.AwaitEnd(kTick); ++tick) {
  }
  ASSERT_TRUE(fs::exists(Save()));
  kill(game.Leader(), SIGTERM);
  EXPECT_EQ(game.AwaitEnd(kPatience), 0);
  EXPECT_EQ(fs::file_size(here / "data/lock"), 0);
}

// Whatever standard error is, a refusal to start is told in a dialog, and the exit is 1.
TEST_F(ProcessTest, ARefusalToStartIsToldWhenStandardErrorIsFullOrClosed) {
  const DataFolderLock otherGame(here / "held");
  for (const char* errors : {"2>/dev/full", "2>&-"}) {
    SCOPED_TRACE(errors);
    Session game(InFolder(fmt::format("exec smithereens --data-dir held {}", errors)));
    for (int tick = 0; tick < kTicks && !AskWindowToClose("Smithereens", WindowType::Dialog) &&
                       !game.AwaitEnd(kTick);
         ++tick) {
    }
    EXPECT_EQ(game.AwaitEnd(kPatience), 1);
  }
}

// As `nohup` starts a program, or a shell its background job: those two signals stay ignored, in
// the game and in the process of its dialog, and the stop that ends it is the one that came.
TEST_F(ProcessTest, StopSignalsIgnoredAtStartStayIgnored) {
  const std::unique_ptr<GameProcess> game = Start("trap '' HUP INT;");
  const std::uint64_t ignored = IgnoredSignals(game->Id());
  EXPECT_TRUE(Has(ignored, SIGHUP) && Has(ignored, SIGINT) && !Has(ignored, SIGTERM));
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) game->Signal(signal);
  EXPECT_EQ(game->Wait(), 0) << game->Errors();
  EXPECT_THAT(game->Errors(), HasSubstr("Asked to end by SIGTERM"));
  EXPECT_THAT(game->Errors(), Not(HasSubstr("by SIGHUP")));

  const DataFolderLock otherGame(here / "held");
  GameProcess refused(InFolder("trap '' HUP; exec smithereens --data-dir held"));
  ASSERT_TRUE(refused.Await([] { return IsWindowUp("Smithereens", WindowType::Dialog); }))
      << refused.Errors();
  const std::vector<pid_t> dialogs = refused.Children();
  ASSERT_EQ(dialogs.size(), 1u);
  const std::uint64_t ignoredByTheDialog = IgnoredSignals(dialogs[0]);
  EXPECT_TRUE(Has(ignoredByTheDialog, SIGHUP));
  EXPECT_FALSE(Has(ignoredByTheDialog, SIGINT) || Has(ignoredByTheDialog, SIGTERM) ||
               Has(ignoredByTheDialog, SIGPIPE) || Has(ignoredByTheDialog, SIGXFSZ));
  refused.Signal(SIGTERM);
  EXPECT_EQ(refused.Wait(), 1) << refused.Errors();
  EXPECT_EQ(refused.KillLeftovers(), 0);
}

}  // namespace
}  // namespace smithereens
