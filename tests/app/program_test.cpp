#include <gmock/gmock.h>
#include <sys/wait.h>

#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/window_closer.h"
#include "engine/render/assets.h"
#include "support/virtual_screen.h"

namespace smithereens {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

// Runs the built programs from a shell, as a user would.
class ProgramTest : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
    std::string errors;
  };

  // In the test's folder, with the programs on the path and no display unless the test made one.
  Outcome Run(std::string_view command) {
    const int status = std::system(
        fmt::format("cd '{0}' && export PATH='{1}':$PATH XDG_DATA_HOME='{0}' && ({2}) >out 2>err",
                    here.string(), programs.string(), command)
            .c_str());
    return {WEXITSTATUS(status), files.Read(here / "out"), files.Read(here / "err")};
  }

  void ExpectRefusal(std::string_view command, const char* reason) {
    SCOPED_TRACE(command);
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  }

  void SetUp() override {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
      unsetenv(variable);
  }

  TemporaryFolder folder;
  const fs::path here = folder.Path();
  const fs::path programs = Assets().Folder().parent_path();
  DiskFileSystem files;
};

TEST_F(ProgramTest, BadInputGivesOneLineAndAFailure) {
  const DataFolderLock otherGame(here / "held");
  files.Write(here / "file", "");
  const std::pair<const char*, const char*> cases[] = {
      {"smithereens --fast", "--fast"},
      {"smithereens --size", "--size"},
      {"smithereens --size 540", "Bad size"},
      {"smithereens --size 0x960", "Bad size"},
      {"smithereens --size 540x960x2", "Bad size"},
      {"smithereens --size 99999999999x960", "Bad size"},
      {"smithereens", "no display"},
      {"DISPLAY=:9999 smithereens", "no display"},
      {"SDL_VIDEODRIVER=dummy smithereens", "OpenGL ES 3"},
      {"smithereens --data-dir file/data", "Cannot write to the data folder file/data"},
      {"smithereens --data-dir held", "another running game"},
      {"smithereens-playtest", "SCRIPT"},
      {"smithereens-playtest missing.play", "missing.play"},
      {"smithereens-playtest --seed many file", "--seed"},
      {"smithereens-playtest --size big file", "Bad size"},
      {"smithereens-playtest --data-dir held file", "another running game"},
  };
  for (const auto& [command, reason] : cases) ExpectRefusal(command, reason);
}

TEST_F(ProgramTest, AMissingAssetIsNamedBeforeTheGameStarts) {
  fs::copy(programs / "smithereens", here);
  fs::copy(programs / "assets", here / "assets", fs::copy_options::recursive);
  fs::remove(here / "assets/icons/gift.svg");
  ExpectRefusal("./smithereens", "icons/gift.svg");
}

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
  EXPECT_THAT(Run("smithereens --help").output, HasSubstr("--data-dir"));
  const Outcome version = Run("smithereens --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.output, StartsWith("smithereens 1."));
}

TEST_F(ProgramTest, ThePlaytestPrintsOnlyStatesAndStopsAtTheLineThatFails) {
  const Outcome outcome =
      Run("printf 'wait 0.5\\nstate\\nexpect time > 1\\nstate\\n' | smithereens-playtest -");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, StartsWith("{\"time\":0.5,"));
  EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1);
  EXPECT_THAT(outcome.errors, HasSubstr("line 3"));
}

// Times are not judged here, only counts.
TEST_F(ProgramTest, TheBenchmarkMeasuresEverything) {
  const Outcome outcome = Run("smithereens-bench --quick");
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  const auto report = nlohmann::json::parse(outcome.output);
  for (const char* field : {"sim_us_median", "sim_us_p99", "frame_ms_p95", "draw_calls_max",
                            "start_ms", "reload_ms", "window_open_ms", "rss_mb"}) {
    EXPECT_GT(report.at(field), 0) << field;
  }
  EXPECT_LE(report.at("frame_ms_median"), report.at("frame_ms_p95"));
  EXPECT_LE(report.at("rss_growth_mb"), report.at("rss_mb"));
  EXPECT_LE(report.at("draw_calls_max"), 40);
  EXPECT_EQ(report.at("idle_allocations_median"), 0);
}

TEST_F(ProgramTest, TheGameSavesAndEndsInOrderOnASignal) {
  const VirtualScreen screen({360, 640});
  for (const char* signal : {"TERM", "INT"}) {
    // The first save files tell that the game is up; removing one shows that it is written again.
    const Outcome outcome = Run(fmt::format(
        "smithereens --data-dir {0} & game=$!; save={0}/Saves/UserInventory.sav; "
        "while [ ! -e $save ] && kill -0 $game; do sleep 0.05; done; "
        "kill -STOP $game; rm $save; kill -{0} $game; kill -CONT $game; wait $game && [ -s $save ]",
        signal));
    EXPECT_EQ(outcome.status, 0) << signal << outcome.errors;
  }
}

TEST_F(ProgramTest, TheGameSavesAndEndsWhenItsWindowIsClosed) {
  using namespace std::chrono_literals;
  const VirtualScreen screen({360, 640});
  const fs::path save = here / "data/Saves/UserInventory.sav";
  std::future<Outcome> game = std::async(std::launch::async, [&] {
    return Run("timeout 60 smithereens --data-dir data");  // Over by then however the test goes.
  });

  // The first save files tell that the game is up; removing one shows that it is written again.
  const auto waitFor = [&](const std::function<bool()>& condition) {
    for (std::chrono::milliseconds left = 30s; !condition(); left -= 50ms) {
      if (left <= 0s || game.wait_for(50ms) == std::future_status::ready) return false;
    }
    return true;
  };
  ASSERT_TRUE(waitFor([&] { return fs::exists(save); })) << game.get().errors;
  fs::remove(save);
  ASSERT_TRUE(waitFor([] { return AskWindowToClose("Smithereens"); }));

  const Outcome outcome = game.get();
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_TRUE(fs::exists(save) && fs::file_size(save) > 0) << outcome.errors;
}

}  // namespace
}  // namespace smithereens
