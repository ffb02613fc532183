#include <gmock/gmock.h>
#include <sys/wait.h>

#include <future>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/window_closer.h"
#include "engine/render/assets.h"
#include "screens/photos/crop_photo_data.h"
#include "screens/photos/stored_photo.h"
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

// Kills a game that saves in data/, each time at a random moment, and checks what the next start
// finds. SMITHEREENS_KILLS says how many kills, 10 by default.
class KillTest : public ProgramTest {
 protected:
  // A full set of photos, to make the writes long, and every record made by a game that has begun.
  void SetUp() override {
    ProgramTest::SetUp();
    CropPhotoData photos;
    for (int photo = 0; photo < CropPhotoData::kMaxCount; ++photo) {
      const Image picture(StoredPhoto::kSize, {40, 90, static_cast<std::uint8_t>(30 * photo), 255});
      photos.SavePhoto(StoredPhoto::Encode(picture), StoredPhoto::kSize.x, StoredPhoto::kSize.y);
    }
    files.CreateFolder(here / "data/Saves");
    files.Write(here / "data/Saves/CropPhotoData.sav", photos.SerializeData());
    files.Write(here / "begin.play", "start\nwait 1\n");
    ASSERT_EQ(Run("smithereens-playtest --data-dir data begin.play").status, 0);
    wholeSet = Records().size();
  }

  // `killing` starts the game, kills it after `{}` seconds, a random number up to `longest`, and
  // prints its exit status. `checking` starts it again and lets it end by itself.
  void Kill(std::string_view killing, double longest, std::string_view checking) {
    const char* wanted = std::getenv("SMITHEREENS_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 10;
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    int caughtWriting = 0;
    int tries = 1;
    for (int kill = 1; kill <= kills; ++tries) {
      SCOPED_TRACE(fmt::format("kill {}", kill));
      ASSERT_LE(tries, 2 * kills) << "The game mostly ends before it is killed";
      const double delay = std::uniform_real_distribution(0.0, longest)(random);
      const Outcome killed = Run(fmt::format(fmt::runtime(killing), delay));
      ASSERT_THAT(killed.output, testing::AnyOf("137\n", "0\n")) << killed.errors;
      ASSERT_THAT(killed.errors, testing::Not(HasSubstr("error:")));
      kill += killed.output == "137\n";  // Otherwise it ended before the kill.

      const std::vector<fs::path> records = Records();
      ASSERT_EQ(records.size(), wholeSet);
      for (const fs::path& file : records) {
        const auto record = nlohmann::json::parse(files.Read(file), nullptr, false);
        ASSERT_TRUE(record.is_object() && record.contains("$type")) << file;
      }
      caughtWriting += std::ranges::any_of(files.List(here / "data/Saves"), [](auto& entry) {
        return entry.path.extension() == ".tmp";
      });

      const Outcome next = Run(checking);
      ASSERT_EQ(next.status, 0) << next.errors;
      ASSERT_THAT(next.errors, testing::Not(HasSubstr("error:")));
    }
    std::printf("%d kills in %d tries, %d of them with a file half written\n", kills, tries - 1,
                caughtWriting);
  }

  // Each file in data/Saves, which holds nothing that is set aside as unreadable.
  std::vector<fs::path> Records() {
    std::vector<fs::path> records;
    for (const FileEntry& entry : files.List(here / "data/Saves")) {
      EXPECT_THAT(entry.path.string(), testing::Not(HasSubstr("unreadable")));
      if (entry.path.extension() == ".sav") records.push_back(entry.path);
    }
    return records;
  }

  std::size_t wholeSet = 0;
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
                            "start_ms", "reload_ms", "window_open_ms", "rss_mb", "photo_ms"}) {
    EXPECT_GT(report.at(field), 0) << field;
  }
  EXPECT_LE(report.at("frame_ms_median"), report.at("frame_ms_p95"));
  EXPECT_LE(report.at("rss_growth_mb"), report.at("rss_mb"));
  EXPECT_LE(report.at("rss_mb"), report.at("photo_rss_mb"));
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

// The playtest saves at every loss of focus, and so does little else here.
TEST_F(KillTest, APlaytestKilledWhileSavingLeavesEveryRecordWhole) {
  std::string saving = "start\n";
  for (int round = 0; round < 500; ++round) saving += "use coins 7\nfocus off\nfocus on\n";
  files.Write(here / "saving.play", saving);
  files.Write(here / "check.play", "wait 0.5\nfocus off\n");
  Kill(
      "smithereens-playtest --data-dir data saving.play & game=$!; sleep {:.3f}; "
      "kill -KILL $game; wait $game; echo $?",
      1.5, "smithereens-playtest --data-dir data check.play");
}

// The window saves as it closes on a signal, and is killed within the time that this takes. Its
// log tells when it is up.
TEST_F(KillTest, AGameKilledWhileSavingOnItsWayOutLeavesEveryRecordWhole) {
  const VirtualScreen screen({360, 640});
  const std::string start =
      "smithereens --data-dir data 2>game.err & game=$!; for i in $(seq 600); do "
      "grep -q 'Setup Finished' game.err && break; kill -0 $game || break; sleep 0.05; done; "
      "sleep 0.3; kill -TERM $game; ";
  Kill(start + "sleep {:.3f}; kill -KILL $game 2>/dev/null; wait $game; echo $?; cat game.err >&2",
       0.05, start + "wait $game; status=$?; cat game.err >&2; exit $status");
}

}  // namespace
}  // namespace smithereens
