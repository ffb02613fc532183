#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/desktop.h"
#include "app/game_process.h"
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
  // Their temporary folders are made in it too, so that one left by a kill goes with the test.
  std::string InFolder(std::string_view command) const {
    return fmt::format(
        "cd '{0}' && export PATH='{1}':$PATH XDG_DATA_HOME='{0}' TMPDIR='{0}' && {2}",
        here.string(), programs.string(), command);
  }

  // Waits for the end, however long it takes; the test's process may not, and nor does the run.
  Outcome Run(std::string_view command) {
    constexpr int kNew = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    const int output = open((here / "out").c_str(), kNew, 0644);
    const int errors = open((here / "err").c_str(), kNew, 0644);
    std::optional<int> status;
    {
      Session run(InFolder(command), output, errors);
      close(output);
      close(errors);
      status = run.AwaitEnd(-1);
    }
    return {status.value(), files.Read(here / "out"), files.Read(here / "err")};
  }

  // How often `part` is in `text`.
  static int Count(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
      ++count;
    return count;
  }

  // A relative path of that length, made of folders short enough to be made one by one.
  static std::string DeepPath(std::size_t length) {
    std::string path;
    while (length - path.size() > 200) path += std::string(199, 'd') + '/';
    return path + std::string(length - path.size(), 'd');
  }

  // So deep that a save's draft of a record would not fit.
  static std::string FolderWithNoRoom() {
    return DeepPath(PATH_MAX - std::string_view("/Saves/.draft/AdsDataContainer.sav").size());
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

// Kills a game that saves in data/, each time at a random step of its saving, and checks what the
// next start finds. SMITHEREENS_KILLS says how many kills, 10 by default.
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

  // `killing` runs the game and kills it at the change to a file that it is given, counted from 1
  // up to `changes`, and tells its exit status. `checking` runs it again and lets it end by itself.
  void Kill(const std::function<Outcome(int change)>& killing, int changes,
            const std::function<Outcome()>& checking) {
    const char* wanted = std::getenv("SMITHEREENS_KILLS");
    const int kills = wanted ? std::stoi(wanted) : 10;
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    int caughtWriting = 0;
    int tries = 1;
    for (int kill = 1; kill <= kills; ++tries) {
      SCOPED_TRACE(fmt::format("kill {}", kill));
      ASSERT_LE(tries, 2 * kills) << "The game mostly ends before it is killed";
      const Outcome killed = killing(std::uniform_int_distribution(1, changes)(random));
      ASSERT_THAT(killed.status, testing::AnyOf(137, 0)) << killed.errors;
      ASSERT_THAT(killed.errors, testing::Not(HasSubstr("error:")));
      kill += killed.status == 137;  // Otherwise it ended before the kill.

      const std::vector<fs::path> records = Records();
      ASSERT_EQ(records.size(), wholeSet);
      for (const fs::path& file : records) {
        const auto record = nlohmann::json::parse(files.Read(file), nullptr, false);
        ASSERT_TRUE(record.is_object() && record.contains("$type")) << file;
      }
      // A draft of a record, or a folder of them, left behind.
      caughtWriting += std::ranges::any_of(files.List(here / "data/Saves"), [](auto& entry) {
        return entry.isFolder || entry.path.extension() != ".sav";
      });

      const Outcome next = checking();
      ASSERT_EQ(next.status, 0) << next.errors;
      ASSERT_THAT(next.errors, testing::Not(HasSubstr("error:")));
    }
    std::printf("%d kills in %d tries at changes 1 to %d, %d of them caught writing\n", kills,
                tries - 1, changes, caughtWriting);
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
      {"smithereens --data-dir ''", "--data-dir: an empty value names nothing"},
      {"smithereens-playtest", "SCRIPT"},
      {"smithereens-playtest missing.play", "missing.play"},
      {"smithereens-playtest ''", "SCRIPT: an empty value"},
      {"smithereens-playtest --data-dir '' file", "--data-dir: an empty value"},
      {"smithereens-playtest --seed many file", "--seed"},
      {"smithereens-playtest --seed '' file", "--seed: an empty value"},
      {"smithereens-playtest --seed -1 file", "--seed: -1 is not a whole number"},
      {"smithereens-playtest --seed 18446744073709551616 file", "--seed: 1844"},
      {"smithereens-playtest --kill-at-change 0 file", "--kill-at-change: Value 0"},
      {"smithereens-playtest --kill-at-change '' file", "--kill-at-change: an empty value"},
      {"smithereens-playtest --size big file", "Bad size"},
      {"smithereens-playtest --size '' file", "Bad size"},
      {"smithereens-bench --start-in ''", "an empty value names nothing"},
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

// Each is read, and what can be parsed without a window is parsed, before the game starts. Nothing
// is read past the bound of its kind or through what is not a file, and nothing waits on a pipe.
TEST_F(ProgramTest, ADamagedOrStrangeAssetIsNamedBeforeTheGameStarts) {
  using Damage = std::function<void(const fs::path&)>;
  const auto write = [&](std::string bytes) -> Damage {
    return [&, bytes](const fs::path& file) { files.Write(file, bytes); };
  };
  const auto resize = [](std::uintmax_t bytes) -> Damage {
    return [bytes](const fs::path& file) { fs::resize_file(file, bytes); };
  };
  // In the file's place.
  const auto instead = [](Damage make) -> Damage {
    return [make](const fs::path& file) {
      fs::remove(file);
      make(file);
    };
  };
  const struct {
    const char* name;
    Damage damage;
    const char* told;
  } cases[] = {
      {"fonts/Quicksand-Bold.ttf", resize(40'000), "fonts/Quicksand-Bold.ttf"},
      {"icons/gift.svg", write("<svg"), "icons/gift.svg: "},
      {"config/weapons.json", write(R"({"AK": )"), "config/weapons.json: "},
      {"config/advertising.json", write("{}" + std::string(2 << 20, ' ')),
       "config/advertising.json: larger than"},
      {"icons/app.svg", resize(std::uintmax_t{3} << 30), "icons/app.svg: larger than"},
      {"icons/close.svg", instead([](auto& file) { fs::create_symlink("coin.svg", file); }),
       "icons/close.svg: it is a link"},
      {"config/levels.json", instead([](auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0666), 0); }),
       "config/levels.json: not a file"},
      {"shaders/ui.frag", instead([](auto& file) { fs::create_directory(file); }),
       "shaders/ui.frag: not a file"}};
  fs::copy(programs / "smithereens", here);
  for (const auto& [name, damage, told] : cases) {
    SCOPED_TRACE(name);
    fs::remove_all(here / "assets");
    fs::copy(programs / "assets", here / "assets", fs::copy_options::recursive);
    damage(here / "assets" / name);
    ExpectRefusal("timeout -s KILL 60 ./smithereens", told);
  }
}

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
  EXPECT_THAT(Run("smithereens --help").output, HasSubstr("--data-dir"));
  const Outcome version = Run("smithereens --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_THAT(version.output, StartsWith("smithereens 1."));
}

// Installed under a prefix whose name a desktop entry must escape, and staged as a package is: the
// entry names the program and its icon where they are installed, whatever is on the PATH, and the
// program there starts and finds its files, refusing only for want of a display.
TEST_F(ProgramTest, TheInstalledDesktopEntryNamesTheInstalledGame) {
  const auto install = [&](const std::string& staging, const fs::path& prefix) {
    const Outcome installed = Run(fmt::format("{} cmake --install '{}' --prefix '{}'", staging,
                                              programs.string(), prefix.string()));
    EXPECT_EQ(installed.status, 0) << installed.output << installed.errors;
  };
  // Its keys, and Exec's program as a desktop reads it: the string's escapes undone, and then the
  // quoted word's, and a % that is doubled.
  const auto read = [&](const fs::path& entry) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(files.Read(entry));
    for (std::string line; std::getline(lines, line);) {
      const std::string::size_type equals = line.find('=');
      if (equals != line.npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    const auto unescape = [](std::string_view text) {
      std::string plain;
      for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) ++at;
        plain += text[at];
      }
      return plain;
    };
    std::string word = unescape(keys["Exec"]);
    EXPECT_TRUE(word.size() > 1 && word.front() == '"' && word.back() == '"') << keys["Exec"];
    word = unescape(std::string_view(word).substr(1, word.size() - 2));
    for (std::size_t at = word.find("%%"); at != word.npos; at = word.find("%%", at + 1))
      word.erase(at, 1);
    keys["Exec"] = word;
    return keys;
  };

  const fs::path prefix = here / "a $\"%prefix";
  install("", prefix);
  const auto keys = read(prefix / "share/applications/smithereens.desktop");
  const std::string program = (prefix / "bin/smithereens").string();
  EXPECT_EQ(keys.at("Exec"), program);
  EXPECT_EQ(keys.at("TryExec"), program);
  EXPECT_TRUE(fs::is_regular_file(keys.at("Icon"))) << keys.at("Icon");
  EXPECT_TRUE(fs::is_regular_file(program));
  ExpectRefusal(fmt::format("PATH=/usr/bin:/bin '{}' --data-dir data", program), "no display");

  install("DESTDIR=stage", "/opt/smithereens");
  const auto staged = read(here / "stage/opt/smithereens/share/applications/smithereens.desktop");
  EXPECT_EQ(staged.at("Exec"), "/opt/smithereens/bin/smithereens");
  EXPECT_TRUE(fs::is_regular_file(here / "stage" / fs::path(staged.at("Exec")).relative_path()));
  EXPECT_TRUE(fs::is_regular_file(here / "stage" / fs::path(staged.at("Icon")).relative_path()));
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
  for (const char* field :
       {"sim_us_median", "sim_us_p99", "ragdoll_us_median", "sim_ratio_median", "sim_ratio_p99",
        "frame_ms_p95", "draw_calls_max", "start_ms", "reload_ms", "window_open_ms", "rss_mb",
        "photo_ms", "photo_cancel_ms"}) {
    EXPECT_GT(report.at(field), 0) << field;
  }
  EXPECT_LE(report.at("frame_ms_median"), report.at("frame_ms_p95"));
  EXPECT_LE(report.at("sim_ratio_median"), report.at("sim_ratio_p99"));
  EXPECT_NEAR(
      report.at("sim_ratio_median"),
      report.at("sim_us_median").get<double>() / report.at("ragdoll_us_median").get<double>(),
      0.01);
  EXPECT_LE(report.at("rss_growth_mb"), report.at("rss_mb"));
  EXPECT_LE(report.at("rss_mb"), report.at("photo_rss_mb"));
  EXPECT_LE(report.at("draw_calls_max"), 40);
  EXPECT_EQ(report.at("idle_allocations_median"), 0);
}

// The first save files tell that the game is up; removing one shows that it is written again.
TEST_F(ProgramTest, TheGameSavesAndEndsInOrderOnASignal) {
  const VirtualScreen screen({360, 640});
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGXCPU}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string data = fmt::format("data{}", signal);
    const fs::path save = here / data / "Saves/UserInventory.sav";
    GameProcess game(InFolder("exec smithereens --data-dir " + data));
    ASSERT_TRUE(game.Await([&] { return fs::exists(save); })) << game.Errors();
    game.Signal(SIGSTOP);
    fs::remove(save);
    game.Signal(signal);
    game.Signal(SIGCONT);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_TRUE(fs::exists(save) && fs::file_size(save) > 0) << game.Errors();
  }
}

TEST_F(ProgramTest, TheGameSavesAndEndsWhenItsWindowIsClosed) {
  const VirtualScreen screen({360, 640});
  const fs::path save = here / "data/Saves/UserInventory.sav";
  GameProcess game(InFolder("exec smithereens --data-dir data"));
  ASSERT_TRUE(game.Await([&] { return fs::exists(save); })) << game.Errors();
  fs::remove(save);
  ASSERT_TRUE(game.Await([] { return AskWindowToClose("Smithereens"); })) << game.Errors();
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_TRUE(fs::exists(save) && fs::file_size(save) > 0) << game.Errors();
}

// A record that the game may not read stops it before it writes a thing, and costs nothing.
TEST_F(KillTest, ARecordThatTheMachineRefusesStopsTheGameWithOneLine) {
  // Root reads through permissions, so it plays as nobody, in a data folder that nobody owns, and
  // only the start that is refused.
  std::string asPlayer;
  if (geteuid() == 0) {
    if (Run("command -v setpriv").status != 0)
      GTEST_SKIP() << "Root needs setpriv to play as nobody";
    // Nobody may not write in the test's folder, so its temporary folders are made in the
    // machine's.
    asPlayer = "TMPDIR=/tmp setpriv --reuid=65534 --regid=65534 --clear-groups ";
    fs::permissions(here, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    ASSERT_EQ(chown((here / "data").c_str(), 65534, 65534), 0);
    fs::remove(here / "data/lock");
  }
  const fs::path weapons = here / "data/Saves/WeaponData.sav";
  const std::string before = files.Read(weapons);
  fs::permissions(weapons, fs::perms::none);
  ExpectRefusal(asPlayer + "smithereens-playtest --data-dir data begin.play",
                "WeaponData.sav: Permission denied");
  fs::permissions(weapons, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  EXPECT_EQ(Records().size(), wholeSet);
  EXPECT_EQ(files.Read(weapons), before);
  const Outcome next = Run("smithereens-playtest --data-dir data begin.play");
  EXPECT_EQ(next.status, 0) << next.errors;
}

// A limit on the size of files that the photos' record outgrows fails each save as a full disk
// does: the game plays on, says so once, and keeps the records as they were.
TEST_F(KillTest, AFileSizeLimitFailsASaveAndTheGamePlaysOn) {
  std::map<fs::path, std::string> before;
  for (const fs::path& file : Records()) before[file] = files.Read(file);
  const std::uintmax_t photos = fs::file_size(here / "data/Saves/CropPhotoData.sav");
  files.Write(here / "saving.play", "start\nuse coins 7\nfocus off\nfocus on\nfocus off\n");
  // In blocks of 512 or 1024 bytes, as the shell counts them: either way less than the photos.
  const Outcome limited =
      Run(fmt::format("ulimit -f {} && smithereens-playtest --data-dir data --allow-errors "
                      "saving.play",
                      photos / 2 / 1024));
  ASSERT_EQ(limited.status, 0) << limited.errors;
  EXPECT_THAT(limited.errors, HasSubstr("CropPhotoData.sav: File too large"));
  EXPECT_EQ(Count(limited.errors, "could not be saved"), 1) << limited.errors;
  EXPECT_FALSE(fs::exists(here / "data/Saves/.draft"));
  std::map<fs::path, std::string> after;
  for (const fs::path& file : Records()) after[file] = files.Read(file);
  EXPECT_EQ(after, before);

  const Outcome next = Run("smithereens-playtest --data-dir data saving.play");
  EXPECT_EQ(next.status, 0) << next.errors;
}

// A data folder so deep that a save's draft of a record would not fit is refused at the start,
// with one line, and one with room for every name that the game writes is not.
TEST_F(ProgramTest, ADataFolderWithNoRoomForTheSavesIsRefusedAtTheStart) {
  const auto playIn = [&](const std::string& path) {
    return fmt::format(
        "mkdir -p {0} && smithereens-playtest --data-dir {0} begin.play; s=$?; rm -rf {1}; exit $s",
        path, path.substr(0, path.find('/')));
  };
  files.Write(here / "begin.play", "start\nwait 1\n");
  ExpectRefusal(playIn(FolderWithNoRoom()), "Cannot keep the game's files in ddd");
  const Outcome fits = Run(playIn(DeepPath(PATH_MAX - 1 - 60)));
  EXPECT_EQ(fits.status, 0) << fits.errors;
}

// A player who starts the game from the desktop sees no standard error. Nothing else can open a
// window, since the folder is locked before the game's window opens.
TEST_F(ProgramTest, ARefusalToStartIsShownInADialog) {
  const VirtualScreen screen({360, 640});
  const DataFolderLock otherGame(here / "held");
  const std::string deep = FolderWithNoRoom();
  ASSERT_EQ(Run("mkdir -p " + deep).status, 0);
  const std::pair<std::string, const char*> refusals[] = {
      {"held", "another running game"}, {deep, "Cannot keep the game's files in ddd"}};
  for (const auto& [data, reason] : refusals) {
    SCOPED_TRACE(reason);
    GameProcess game(InFolder("exec smithereens --data-dir " + data));
    ASSERT_TRUE(game.Await([] { return AskWindowToClose("Smithereens", WindowType::Dialog); }))
        << game.Errors();
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr(reason));
  }
}

// The game in a window of a virtual screen, in a session of its own, ended as a desktop session or
// a terminal ends a program.
class SignalTest : public ProgramTest {
 protected:
  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGXCPU};

  void SetUp() override {
    ProgramTest::SetUp();
    screen.emplace(IVec2{360, 640});
  }

  // Starts the game on a fresh data folder of that name, and waits until it has saved once.
  std::unique_ptr<GameProcess> Start(const std::string& data) {
    auto game = std::make_unique<GameProcess>(InFolder("exec smithereens --data-dir " + data));
    const fs::path save = here / data / "Saves/UserInventory.sav";
    EXPECT_TRUE(game->Await([&] { return fs::exists(save); })) << game->Errors();
    return game;
  }

  // From now on, every save in that data folder fails as on a full disk, until the test ends.
  // False where the machine cannot do that.
  bool FailSaves(const std::string& data) {
    std::optional<Janitor> forbidding = ForbidWrites(here / data / "Saves");
    if (forbidding) failing.push_back(std::move(*forbidding));
    return forbidding.has_value();
  }

  static bool DialogIsUp() { return IsWindowUp("Smithereens", WindowType::Dialog); }

  // Ends the game by the signal, and checks that nothing of it is left.
  static void End(GameProcess& game, int signal) {
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 1) << game.Errors();
    EXPECT_EQ(game.KillLeftovers(), 0);
  }

  std::optional<VirtualScreen> screen;
  std::vector<Janitor> failing;
};

TEST_F(SignalTest, ASignalEndsARefusalAndItsDialog) {
  const DataFolderLock otherGame(here / "held");
  for (const int signal : kSignals) {
    SCOPED_TRACE(strsignal(signal));
    GameProcess game(InFolder("exec smithereens --data-dir held"));
    ASSERT_TRUE(game.Await(DialogIsUp)) << game.Errors();
    End(game, signal);
    EXPECT_THAT(game.Errors(), HasSubstr("another running game"));
  }
}

TEST_F(SignalTest, ASignalEndsTheGameWhileAFailedSaveIsShown) {
  for (const int signal : kSignals) {
    SCOPED_TRACE(strsignal(signal));
    const std::string data = fmt::format("data{}", signal);
    const std::unique_ptr<GameProcess> game = Start(data);
    if (!FailSaves(data)) GTEST_SKIP() << "The saves cannot be made to fail here";
    ASSERT_TRUE(game->Await([] { return FocusAndLeave("Smithereens"); }));
    ASSERT_TRUE(game->Await(DialogIsUp)) << game->Errors();
    End(*game, signal);
  }
}

// Nobody is left to answer a dialog then, so the failure is told in the log alone.
TEST_F(SignalTest, ASaveThatFailsOnTheWayOutIsToldInTheLog) {
  for (const int signal : kSignals) {
    SCOPED_TRACE(strsignal(signal));
    const std::string data = fmt::format("data{}", signal);
    const std::unique_ptr<GameProcess> game = Start(data);
    // Stopped meanwhile, so that no save of its own comes between.
    game->Signal(SIGSTOP);
    if (!FailSaves(data)) GTEST_SKIP() << "The saves cannot be made to fail here";
    game->Signal(SIGCONT);
    End(*game, signal);
    EXPECT_THAT(game->Errors(), HasSubstr("Your progress could not be saved"));
  }
}

TEST_F(SignalTest, WithoutASignalAFailedSaveWaitsForThePlayer) {
  const std::unique_ptr<GameProcess> game = Start("data");
  if (!FailSaves("data")) GTEST_SKIP() << "The saves cannot be made to fail here";
  ASSERT_TRUE(game->Await([] { return FocusAndLeave("Smithereens"); }));
  ASSERT_TRUE(game->Await(DialogIsUp)) << game->Errors();
  ASSERT_TRUE(AskWindowToClose("Smithereens", WindowType::Dialog));
  ASSERT_TRUE(game->Await([] { return !DialogIsUp() && AskWindowToClose("Smithereens"); }));
  EXPECT_EQ(game->Wait(), 1) << game->Errors();
  EXPECT_THAT(game->Errors(), testing::Not(HasSubstr("warning: Cannot show")));
  EXPECT_EQ(game->KillLeftovers(), 0);
}

// The playtest saves at every loss of focus, and so does little else here; it kills itself at the
// change it is told. This many are some hundred saves, a fifth of what the script makes.
constexpr int kPlaytestChanges = 5000;

TEST_F(KillTest, APlaytestKilledWhileSavingLeavesEveryRecordWhole) {
  std::string saving = "start\n";
  for (int round = 0; round < 500; ++round) saving += "use coins 7\nfocus off\nfocus on\n";
  files.Write(here / "saving.play", saving);
  files.Write(here / "check.play", "wait 0.5\nfocus off\n");
  Kill(
      [&](int change) {
        GameProcess game(InFolder(fmt::format(
            "exec smithereens-playtest --data-dir data --kill-at-change {} saving.play >out",
            change)));
        return Outcome{game.Wait(), "", game.Errors()};
      },
      kPlaytestChanges, [&] { return Run("smithereens-playtest --data-dir data check.play"); });
}

// The window saves as it closes on a signal, once its log tells that it is up. The kill comes at a
// change to its saves, counted from 1 up to as many as a whole save makes.
TEST_F(KillTest, AGameKilledWhileSavingOnItsWayOutLeavesEveryRecordWhole) {
  const VirtualScreen screen({360, 640});
  int changes = 0;
  const auto closing = [&](std::optional<int> killAt) {
    GameProcess game(InFolder("exec smithereens --data-dir data >out"));
    if (game.AwaitLine("Setup Finished")) {
      game.CountChanges(here / "data/Saves");
      game.Signal(SIGTERM);
      if (killAt && game.AwaitChanges(*killAt)) game.Signal(SIGKILL);
    }
    const int status = game.Wait();
    changes = game.Changes();
    return Outcome{status, "", game.Errors()};
  };
  const Outcome whole = closing(std::nullopt);
  ASSERT_EQ(whole.status, 0) << whole.errors;
  Kill(closing, changes, [&] { return closing(std::nullopt); });
}

}  // namespace
}  // namespace smithereens
