#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "app/composition.h"
#include "app/desktop.h"
#include "app/game_process.h"
#include "app/program.h"
#include "engine/base/error.h"
#include "engine/platform/host/stop_signals.h"
#include "engine/platform/host/window_host.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/assets.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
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

// Cannot be drawn: it throws in every frame, from the loading screen on.
class Blot final : public Drawable {
 public:
  void Draw(DrawSink& /*sink*/) const override { throw Error("The paint has run out"); }
};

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
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGXCPU}) {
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

// At the soft limit on processor time the kernel warns with SIGXCPU, whose default would end the
// game there and then, with nothing saved; the hard limit, long after, kills it.
TEST_F(ProcessTest, ALimitOnProcessorTimeIsAStopWithItsSave) {
  if (std::system("command -v prlimit >/dev/null") != 0) GTEST_SKIP() << "No prlimit to set it";
  const std::unique_ptr<GameProcess> game = Start();
  fs::remove(Save());
  // A second, which the game has used by now or soon will.
  ASSERT_EQ(std::system(fmt::format("prlimit --pid {} --cpu=1:3600", game->Id()).c_str()), 0);
  EXPECT_EQ(game->Wait(), 0) << game->Errors();
  EXPECT_TRUE(SavedAgain()) << game->Errors();
  EXPECT_THAT(game->Errors(), HasSubstr("Asked to end by SIGXCPU (the limit on processor time)"));
  EXPECT_EQ(game->KillLeftovers(), 0);
}

// Limits that a shell sets, too low for the game, met at the start rather than as blank text, lost
// saves or a crash: each is named in a dialog, with how to raise it.
TEST_F(ProcessTest, LimitsTooLowForTheGameAreRefusedAtTheStart) {
  const std::pair<const char*, const char*> refusals[] = {
      {"ulimit -n 16", "may open only 16 files at once, and needs"},
      {"ulimit -s 64", "The stack may hold only 64 KiB"}};
  for (const auto& [limit, told] : refusals) {
    SCOPED_TRACE(limit);
    GameProcess game(InFolder(fmt::format("{} && exec smithereens --data-dir data", limit)));
    ASSERT_TRUE(game.Await([] { return AskWindowToClose("Smithereens", WindowType::Dialog); }))
        << game.Errors();
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr(told));
    EXPECT_THAT(game.Errors(), HasSubstr(std::string_view(limit).substr(0, 9)));
    EXPECT_EQ(game.KillLeftovers(), 0);
  }
}

// With as many files as it asks for, and with soft limits below what it needs that it raises, the
// game plays and saves, and nothing fails for want of a file.
TEST_F(ProcessTest, TheGamePlaysAndSavesWithTheLimitsThatItAsksFor) {
  GameProcess asking(InFolder("ulimit -n 16 && exec smithereens --data-dir data"));
  ASSERT_TRUE(asking.Await([] { return AskWindowToClose("Smithereens", WindowType::Dialog); }))
      << asking.Errors();
  ASSERT_EQ(asking.Wait(), 1);
  const std::string::size_type at = asking.Errors().find("ulimit -n ");
  ASSERT_NE(at, std::string::npos) << asking.Errors();
  const int asked = std::stoi(asking.Errors().substr(at + 10));

  for (const std::string& limits :
       {fmt::format("ulimit -n {};", asked),
        fmt::format("ulimit -n {} && ulimit -S -n 16 && ulimit -S -s 40;", asked)}) {
    SCOPED_TRACE(limits);
    const std::unique_ptr<GameProcess> game = Start(limits);
    ASSERT_TRUE(game->Await([] { return FocusAndLeave("Smithereens"); })) << game->Errors();
    fs::remove(Save());
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->Errors();
    EXPECT_TRUE(SavedAgain()) << game->Errors();
    EXPECT_THAT(game->Errors(), Not(HasSubstr("Too many open files")));
    EXPECT_THAT(game->Errors(), Not(HasSubstr("error:")));
    fs::remove_all(here / "data");
  }
}

// With no thread to be had, not even the one that reads the stop signals, the refusal says which
// limit may be the cause, and a stop still ends it, as its signal's default does.
TEST_F(ProcessTest, AGameThatCannotStartAThreadIsRefusedAndAStopEndsIt) {
  if (geteuid() != 0 || std::system("command -v setpriv prlimit >/dev/null") != 0) {
    GTEST_SKIP() << "Only root can play as a user of its own, with setpriv and prlimit";
  }
  fs::permissions(here, fs::perms::all, fs::perm_options::add);
  GameProcess game(InFolder(
      "exec setpriv --reuid=54321 --regid=54321 --clear-groups prlimit --nproc=1 smithereens "
      "--data-dir data"));
  ASSERT_TRUE(game.Await([&] { return game.Errors().find("(ulimit -u)") != std::string::npos; }))
      << game.Errors();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 128 + SIGTERM) << game.Errors();
  EXPECT_EQ(game.KillLeftovers(), 0);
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
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGXCPU})
      EXPECT_TRUE(Has(blocked, signal)) << "thread " << thread << ", " << strsignal(signal);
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
  const std::unique_ptr<GameProcess> game = Start("trap '' HUP INT XCPU;");
  const std::uint64_t ignored = IgnoredSignals(game->Id());
  EXPECT_TRUE(Has(ignored, SIGHUP) && Has(ignored, SIGINT) && Has(ignored, SIGXCPU) &&
              !Has(ignored, SIGTERM));
  for (const int signal : {SIGHUP, SIGINT, SIGXCPU, SIGTERM}) game->Signal(signal);
  EXPECT_EQ(game->Wait(), 0) << game->Errors();
  EXPECT_THAT(game->Errors(), HasSubstr("Asked to end by SIGTERM"));
  EXPECT_THAT(game->Errors(), Not(HasSubstr("by SIGHUP")));
  EXPECT_THAT(game->Errors(), Not(HasSubstr("by SIGXCPU")));

  const DataFolderLock otherGame(here / "held");
  GameProcess refused(InFolder("trap '' HUP; exec smithereens --data-dir held"));
  ASSERT_TRUE(refused.Await([] { return IsWindowUp("Smithereens", WindowType::Dialog); }))
      << refused.Errors();
  const std::vector<pid_t> dialogs = refused.Children();
  ASSERT_EQ(dialogs.size(), 1u);
  const std::uint64_t ignoredByTheDialog = IgnoredSignals(dialogs[0]);
  EXPECT_TRUE(Has(ignoredByTheDialog, SIGHUP));
  for (const int signal : {SIGINT, SIGTERM, SIGXCPU, SIGPIPE, SIGXFSZ})
    EXPECT_FALSE(Has(ignoredByTheDialog, signal)) << strsignal(signal);
  refused.Signal(SIGTERM);
  EXPECT_EQ(refused.Wait(), 1) << refused.Errors();
  EXPECT_EQ(refused.KillLeftovers(), 0);
}

// Where no window manager runs, or once it has died, the focus follows the pointer and nobody
// gives it to the window, which is told nothing; yet the player's clicks and keys reach it. Each
// loss of the focus saves, which only a game that had it does.
TEST_F(ProcessTest, AClickOrAKeyGivesTheWindowTheFocusWhereNobodyGivesIt) {
  const std::unique_ptr<GameProcess> game = Start();
  ASSERT_TRUE(game->Await([] { return HasTheFocus("Smithereens"); })) << game->Errors();
  for (const std::string_view press : {"click 1", "key 42", ""}) {
    SCOPED_TRACE(press);
    fs::remove(Save());
    ASSERT_TRUE(FocusTheDesktop());
    ASSERT_TRUE(game->Await([&] { return SavedAgain(); })) << game->Errors();
    if (press.empty()) break;
    ASSERT_EQ(std::system(fmt::format("xdotool mousemove 180 320 {}", press).c_str()), 0);
    EXPECT_TRUE(game->Await([] { return HasTheFocus("Smithereens"); })) << game->Errors();
  }
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->Errors();
}

// A window that does not fit the screen is made smaller, in the same shape, so that all of it can
// be reached. It opens on the screen that DISPLAY names, fitted to that one.
TEST_F(ProcessTest, TheWindowFitsTheScreenThatTheDisplayNames) {
  const VirtualScreen twoScreens({360, 640}, IVec2(160, 200));
  const struct {
    int screen;
    std::string_view size;
    WindowPlace place;
  } cases[] = {
      {0, "", {18, 32, 324, 576}},           // 9:16, and most of the height.
      {1, "", {24, 0, 112, 200}},            // Smaller than the window that the game likes.
      {0, "8192x8192", {0, 140, 360, 360}},  // Square.
      {1, "3000x1000", {0, 73, 160, 53}},
      {0, "300x400", {30, 120, 300, 400}},  // As it was asked for.
  };
  for (const auto& [number, size, place] : cases) {
    SCOPED_TRACE(fmt::format("screen {}, {}", number, size));
    setenv("DISPLAY", twoScreens.Name(number).c_str(), true);
    GameProcess game(InFolder(fmt::format("exec smithereens --data-dir data {}",
                                          size.empty() ? "" : "--size " + std::string(size))));
    std::optional<WindowPlace> shown;
    ASSERT_TRUE(game.Await([&] { return (shown = PlaceOf("Smithereens")).has_value(); }))
        << game.Errors();
    using Place = std::array<int, 4>;
    EXPECT_EQ(Place({shown->x, shown->y, shown->width, shown->height}),
              Place({place.x, place.y, place.width, place.height}));
    EXPECT_EQ(game.Errors().find("does not fit") != std::string::npos,
              size.starts_with("8192") || size.starts_with("3000"));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
  }
}

// Mesa's softpipe offers OpenGL ES 3.1 with no samples at all. The game plays on it: its room and
// HUD take the place of the loading screen, which has nothing of the room's teal wall.
TEST_F(ProcessTest, TheGamePlaysOnADriverThatOffersNoSamples) {
  files.Write(here / "consent.play", "start\n");
  Session consent(InFolder("exec smithereens-playtest --data-dir data consent.play"));
  ASSERT_EQ(consent.AwaitEnd(kPatience), 0);
  const std::unique_ptr<GameProcess> game = Start("export GALLIUM_DRIVER=softpipe;");
  const auto isTeal = [](Pixel p) { return p.g > p.r + 40 && p.b > p.r + 40; };
  EXPECT_TRUE(game->Await([&] {
    const Image picture = screen.TakePicture();
    return std::ranges::count_if(picture.Pixels(), isTeal) >
           picture.Width() * picture.Height() / 10;
  })) << game->Errors();
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->Errors();
  EXPECT_THAT(game->Errors(), Not(HasSubstr("error:")));
}

// The whole game, as the program plays it, with a canvas that cannot be drawn: it ends as a game
// that cannot start does, with its save, the cause in a dialog and on standard error, and 1. The
// failure of every frame is logged once.
TEST_F(ProcessTest, AGameThatDrawsNoFrameEndsWithItsSaveAndSaysWhy) {
  const pid_t game = fork();
  if (game == 0) {
    const int errors = open((here / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (errors < 0 || dup2(errors, STDERR_FILENO) < 0) _exit(2);
    std::exit(RunProgram(
        "smithereens",
        [&] {
          CatchStopSignals();
          WindowHost window({.data = here / "data", .assets = Assets().Folder()}, std::nullopt);
          Host& host = window.GetHost();
          ComposeGame(host.Director());
          host.Director().Launch(kFirstScene);
          SceneObject& blot = host.GetWorld().CreateObject("Blot");
          blot.KeepAcrossScenes();
          blot.Add<RectTransform>();
          blot.Add<Canvas>();
          blot.Add<Blot>();
          window.Run();
          return 0;
        },
        Telling::PrintAndShow));
  }
  std::optional<int> status;
  for (int tick = 0; tick < kTicks && !fs::exists(Save()) && !(status = AwaitEnd(game, kTick));
       ++tick) {
  }
  fs::remove(Save());
  for (int tick = 0; tick < kTicks && !status; ++tick) {
    AskWindowToClose("Smithereens", WindowType::Dialog);
    status = AwaitEnd(game, kTick);
  }
  kill(game, SIGKILL);  // If it hangs.
  waitpid(game, nullptr, 0);
  const std::string errors = files.Read(here / "err");
  EXPECT_EQ(status, 1) << errors;
  EXPECT_TRUE(SavedAgain()) << errors;
  const std::string_view failure = "error: The paint has run out\n";
  EXPECT_THAT(errors, HasSubstr(failure));
  EXPECT_EQ(errors.find(failure), errors.rfind(failure)) << errors;
  EXPECT_THAT(errors,
              testing::ContainsRegex("error: The paint has run out \\(and [0-9]+ more times\\)"));
  EXPECT_THAT(errors, HasSubstr("smithereens: The game cannot draw a frame on this machine: The "
                                "paint has run out\n"));
}

}  // namespace
}  // namespace smithereens
