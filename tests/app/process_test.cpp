#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>

#include "app/game_process.h"
#include "app/window_closer.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/render/assets.h"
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
  // In the test's folder, with the programs on the path and the virtual screen as the display.
  std::string InFolder(std::string_view command) const {
    return fmt::format("cd '{0}' && export PATH='{1}':$PATH XDG_DATA_HOME='{0}' && {2}",
                       here.string(), programs.string(), command);
  }

  // Starts the game in a shell that runs `before` first, on the data folder "data", and waits
  // until it has saved once, which it does as soon as it is up.
  std::unique_ptr<GameProcess> Start(std::string_view before = "") {
    auto game = std::make_unique<GameProcess>(
        InFolder(fmt::format("{} exec smithereens --data-dir data", before)));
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
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("SigIgn:")) return std::stoull(line.substr(7), nullptr, 16);
    }
    return 0;
  }

  static bool Ignores(std::uint64_t ignored, int signal) { return ignored >> (signal - 1) & 1; }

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

// The files that the game opens would otherwise take the numbers of the closed streams: its log
// would be written into its lock, or into its connection to the display.
TEST_F(ProcessTest, TheGameRunsWithItsStandardStreamsClosed) {
  const std::string script = fmt::format(
      "smithereens --data-dir data <&- >&- 2>&- & game=$!; "
      "for i in $(seq 1200); do [ -e '{0}' ] || ! kill -0 $game || sleep 0.05; done 2>/dev/null; "
      "kill -TERM $game; wait $game",
      Save().string());
  const int status = std::system(InFolder(script).c_str());
  EXPECT_TRUE(fs::exists(Save()));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(fs::file_size(here / "data/lock"), 0);
}

// Whatever standard error is, a refusal to start is told in a dialog, and the exit is 1.
TEST_F(ProcessTest, ARefusalToStartIsToldWhenStandardErrorIsFullOrClosed) {
  const DataFolderLock otherGame(here / "held");
  for (const char* errors : {"2>/dev/full", "2>&-"}) {
    SCOPED_TRACE(errors);
    std::future<int> game = std::async(std::launch::async, [&] {
      return std::system(
          InFolder(fmt::format("timeout 60 smithereens --data-dir held {}", errors)).c_str());
    });
    bool closed = false;
    for (int tries = 0; !closed && tries < 600; ++tries) {
      closed = AskWindowToClose("Smithereens", WindowType::Dialog) ||
               game.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready;
    }
    const int status = game.get();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  }
}

// As `nohup` starts a program, or a shell its background job: those two signals stay ignored, in
// the game and in the process of its dialog, and the stop that ends it is the one that came.
TEST_F(ProcessTest, StopSignalsIgnoredAtStartStayIgnored) {
  const std::unique_ptr<GameProcess> game = Start("trap '' HUP INT;");
  const std::uint64_t ignored = IgnoredSignals(game->Id());
  EXPECT_TRUE(Ignores(ignored, SIGHUP) && Ignores(ignored, SIGINT) && !Ignores(ignored, SIGTERM));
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
  EXPECT_TRUE(Ignores(ignoredByTheDialog, SIGHUP));
  EXPECT_FALSE(Ignores(ignoredByTheDialog, SIGINT) || Ignores(ignoredByTheDialog, SIGTERM) ||
               Ignores(ignoredByTheDialog, SIGPIPE) || Ignores(ignoredByTheDialog, SIGXFSZ));
  refused.Signal(SIGTERM);
  EXPECT_EQ(refused.Wait(), 1) << refused.Errors();
  EXPECT_EQ(refused.KillLeftovers(), 0);
}

}  // namespace
}  // namespace smithereens
