/*
 * Drives the whole game through launches, scene reloads, losses of focus and shutdowns, and checks
 * what survives each of them. A change to the profile stays in memory until a save point, so the
 * tests make one with SetFocus(false) or Shutdown and then read the record's file itself. Faults
 * are provoked through the file system, the folders on the disk or values that cannot be written,
 * and show up as alerts to the player and as lines in log.errors. The tests that provoke such
 * errors check them and then clear them.
 */
#include "app/game_scene_bootstrap.h"
#include "core/flow/level_commands.h"
#include "core/flow/scene_loader.h"
#include "core/flow/scene_transition.h"
#include "core/helpers/time_extensions.h"
#include "core/profile/extended_user_profile.h"
#include "core/saves/data_container.h"
#include "core/session/mono_service.h"
#include "core/session/session_tutorial_service.h"
#include "core/session/time_service.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "puppet/lifecycle/puppet_services.h"
#include "screens/roulette/roulette_data.h"
#include "services/ads/ads_extended_service.h"
#include "support/analytics_files.h"
#include "support/game_test.h"
#include "support/recording_ad_sdk.h"

namespace smithereens {

namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Play goes through Launch and then waits for the loading scene to end, so a test of the loading
// itself uses Launch alone. Either can follow a Shutdown within one test, which makes a second run
// on the same data folder and clock.
class LifeCycleTest : public GameTest {
 protected:
  void Launch() {
    game.Launch();
    Profile().AcceptGdpr();
  }

  void Play() {
    Launch();
    game.WaitUntil([this] { return game.Director().SceneName() == kGameScene; }, 1, "the game");
  }

  // Returns only once the curtain has finished, so that what follows runs in the new scene. It is
  // no save point.
  void Reload() {
    game.Get<RestartLevelCommand>().Execute();
    game.WaitUntil([this] { return !Curtain().IsLoading(); }, 1, "the reload");
  }

  // Moves the wall clock alone: time that passes with no frames, or the player setting the clock.
  void Idle(std::chrono::seconds time) { game.GetPlatform().clock.start += time; }

  // The text as it is on the disk, which may lag behind what Profile() holds in memory.
  std::string Saved(const std::string& record) {
    return game.GetPlatform().files.Read(game.DataFolder() / "Saves" / (record + ".sav"));
  }

  // Each looks its service up anew, so that it also serves the next run after a Shutdown.
  ExtendedUserProfile& Profile() { return game.Get<ExtendedUserProfile>(); }
  SceneTransitionController& Curtain() { return game.Get<SceneTransitionController>(); }
  ISessionTutorialService& Session() { return game.Get<ISessionTutorialService>(); }
};

TEST_F(LifeCycleTest, LoadingGivesWayToTheGameOnceItsBarIsFull) {
  Launch();
  game.Wait(0.25);
  EXPECT_EQ(game.Director().SceneName(), "Loading");
  // Loading still shows after 0.25 s and has gone by 0.45 s, so the bar fills somewhere in
  // between.
  game.Wait(0.2);
  EXPECT_EQ(game.Director().SceneName(), "Game");
  // A second one would mean that the loading scene left its own behind.
  EXPECT_EQ(game.GetWorld().FindAll<EventSystem>().size(), 1u);
  EXPECT_THAT(log.lines, testing::IsSupersetOf({"Start GDPR flow!!!", "Start Loading scene!!!"}));
  EXPECT_EQ(game.GetPlatform().performance.targetFrameRate, 60);
}

TEST_F(LifeCycleTest, TheSceneIsSwappedOnceBehindAnOpaqueCurtainHoweverOftenItIsAskedFor) {
  Play();
  int swaps = 0;
  // The reference turns false once the scene that holds its object is destroyed, which is how the
  // loop notices a swap.
  Ref<EventSystem> ofThisScene = game.Find<EventSystem>();
  do {
    // Asked for again before each frame, also while the curtain is already at work: a request that
    // started it over would keep it from ever finishing.
    game.Get<RestartLevelCommand>().Execute();
    // Taken before the step, since the swap happens within it: the curtain must have been opaque
    // already when that frame began.
    const float alphaBefore = Curtain().background->Alpha();
    game.Step();
    // In a do loop this goes on to the condition below, so the end of the loading and the limit of
    // 2 s are still looked at.
    if (ofThisScene) continue;
    EXPECT_EQ(alphaBefore, 1);
    ofThisScene = game.Find<EventSystem>();
    ++swaps;
  } while (Curtain().IsLoading() && game.GetWorld().Time() < 2);

  EXPECT_EQ(swaps, 1);
  EXPECT_FALSE(Curtain().background->IsEnabled());
}

TEST_F(LifeCycleTest, ChangesReachTheDiskAtALossOfFocusAndAtShutdownOnly) {
  Play();
  Profile().AddItem("Marbles", 1);
  // A reload changes the scene but saves nothing.
  Reload();
  EXPECT_THAT(Saved("UserInventory"), testing::Not(HasSubstr("Marbles")));
  game.SetFocus(false);
  EXPECT_THAT(Saved("UserInventory"), HasSubstr(R"("Marbles": 1.0)"));

  // Added while the game is out of focus, after the save. Gaining the focus must leave 1.0 on the
  // disk, and only the shutdown writes 2.0.
  Profile().AddItem("Marbles", 1);
  game.SetFocus(true);
  EXPECT_THAT(Saved("UserInventory"), HasSubstr(R"("Marbles": 1.0)"));
  game.Shutdown();
  EXPECT_THAT(Saved("UserInventory"), HasSubstr(R"("Marbles": 2.0)"));
}

class Hungry final : public Component {
 public:
  void Update() override { throw std::bad_alloc(); }
};

// What the game's code does when memory runs out is not logged and gone past, as other errors
// are: the frame ends there, and the loop ends the game, which saves on the way out.
TEST_F(LifeCycleTest, RunningOutOfMemoryEndsTheFrameAndTheGameSavesAsItEnds) {
  Play();
  // In memory only when the frame fails, so finding it on the disk proves that the shutdown saved.
  Profile().AddItem("Marbles", 1);
  game.GetWorld().CreateObject("Hungry").Add<Hungry>();
  EXPECT_THROW(game.Step(), std::bad_alloc);
  game.Shutdown();
  EXPECT_THAT(Saved("UserInventory"), HasSubstr(R"("Marbles": 1.0)"));
}

// A way for a save to fail, and what the player is told of it.
struct SaveFault {
  // Ends the name of the test, where googletest allows only letters, digits and underscores.
  const char* name;
  // Called before each save that is to fail.
  void (*fail)(FaultyFileSystem& files);
  // The cause and the advice are parts of the alert's text, looked for as substrings.
  const char* cause;
  const char* advice;
};

// Googletest finds this by the type of its argument, and would print the bytes of the struct
// without it.
void PrintTo(const SaveFault& fault, std::ostream* out) { *out << fault.name; }

class FailedSaveTest : public LifeCycleTest, public testing::WithParamInterface<SaveFault> {};

// Two saves fail in a row and a third succeeds. The item stays in memory throughout, so the third
// writes it although nothing adds it again.
TEST_P(FailedSaveTest, AFailedSaveTellsThePlayerOnceAndTheNextSavePointTriesAgain) {
  Play();
  FaultyFileSystem& files = game.GetPlatform().files;
  // A reference, so that it shows the alerts that come later too.
  const std::vector<std::string>& alerts = game.GetPlatform().device.alerts;
  Profile().AddItem("Marbles", 1);
  for (int save = 0; save < 2; ++save) {
    GetParam().fail(files);
    game.SetFocus(false);
    game.SetFocus(true);
  }
  // Both failures are logged, yet only the first raises an alert.
  ASSERT_EQ(log.errors.size(), 2u);
  log.errors.clear();
  ASSERT_THAT(alerts,
              ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr(GetParam().cause),
                                HasSubstr(GetParam().advice))));
  // The record can still be read and holds what it did before: a failed save does not harm the
  // last good one.
  EXPECT_THAT(Saved("UserInventory"), testing::Not(HasSubstr("Marbles")));

  // Ends the fault of the renames. The full disk needs no undoing, as it is set anew for each
  // failing save.
  files.KeepOfRenamedFolders(FaultyFileSystem::RenamedFolders::Whole);
  game.SetFocus(false);
  EXPECT_THAT(Saved("UserInventory"), HasSubstr(R"("Marbles": 1.0)"));
  // The save that succeeds raises no alert of its own.
  EXPECT_EQ(alerts.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSaveTest,
    testing::Values(SaveFault{"FullDisk", [](FaultyFileSystem& files) { files.FailChange(3); },
                              "No space left on device", "Free some space"},
                    SaveFault{"RenamesLoseFiles",
                              [](FaultyFileSystem& files) {
                                files.KeepOfRenamedFolders(FaultyFileSystem::RenamedFolders::Empty);
                              },
                              "did not keep", "Check the disk"}),
    [](const auto& fault) { return std::string(fault.param.name); });

// As when the player renames the data folder while the game runs, and the next game makes a new
// one. Its saves, preferences and events stay out of the new folder.
TEST_F(LifeCycleTest, AGameWhoseFolderIsMovedWhileItRunsWritesNothingThereAndSaysSoOnce) {
  namespace fs = std::filesystem;
  Play();
  const fs::path data = game.DataFolder();
  const fs::path moved = data.string() + ".moved";
  fs::rename(data, moved);
  // The path exists again, so the game cannot tell by its absence that its folder has gone; it
  // must notice that this is another folder.
  fs::create_directory(data);
  Profile().AddItem("Marbles", 1);
  // Gives the preferences something to write as well.
  game.GetPlatform().preferences.SetInt("vibration_key", 0);
  for (int save = 0; save < 2; ++save) {
    game.SetFocus(false);
    game.SetFocus(true);
  }
  // Lets the game run on beyond its save points, so that what it writes during play is covered
  // too.
  game.Wait(10);
  EXPECT_THAT(game.GetPlatform().device.alerts,
              ElementsAre(AllOf(HasSubstr("could not be saved"), HasSubstr("moved or replaced"),
                                HasSubstr("\n\nPut the folder back, or restart the game"))));
  EXPECT_TRUE(fs::is_empty(data));
  game.Shutdown();
  // But for the lock of the platform that the next launch would have.
  EXPECT_THAT(game.GetPlatform().files.List(data),
              ElementsAre(testing::Field(&FileEntry::path, data / "lock")));
  EXPECT_THAT(log.errors, testing::Each(HasSubstr(data.string() + ": it was moved or replaced")));
  EXPECT_GE(log.errors.size(), 3u);  // Two saves and the last, and the preferences.
  log.errors.clear();
  // It lies beside the data folder, not in it.
  fs::remove_all(moved);
}

// As when the player points the link of the save folder at another folder while the game runs. The
// folder that it led to keeps the records that it had, and the other is left alone.
TEST_F(LifeCycleTest, AGameWhoseSaveFolderLinkIsChangedWhileItRunsWritesNothingThereAndSaysSoOnce) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  const fs::path synced = elsewhere.Path() / "synced";
  const fs::path other = elsewhere.Path() / "other";
  const fs::path link = game.DataFolder() / "Saves";
  fs::create_directories(synced);
  fs::create_directories(other);
  // Made before the launch, so that the game finds its save folder to be a link from the start.
  fs::create_directory_symlink(synced, link);
  Play();
  // A first save through the link fills the folder with the records to compare with later.
  game.SetFocus(false);
  game.SetFocus(true);
  std::map<fs::path, std::string> before;
  for (const FileEntry& file : game.GetPlatform().files.List(synced))
    before[file.path] = game.GetPlatform().files.Read(file.path);
  // With no records the comparison at the end would hold for nothing.
  ASSERT_FALSE(before.empty());

  // Removes the link itself and not the folder that it leads to.
  fs::remove(link);
  fs::create_directory_symlink(other, link);
  Profile().AddItem("Marbles", 1);
  for (int save = 0; save < 2; ++save) {
    game.SetFocus(false);
    game.SetFocus(true);
  }
  // The alert names the link, which the player knows, while the log names the folder that it led
  // to.
  EXPECT_THAT(game.GetPlatform().device.alerts,
              ElementsAre(AllOf(HasSubstr("could not be saved"),
                                HasSubstr(link.string() + " led to was moved or replaced"),
                                HasSubstr("\n\nPut the folder back, or restart the game"))));
  game.Shutdown();
  std::map<fs::path, std::string> after;
  for (const FileEntry& file : game.GetPlatform().files.List(synced))
    after[file.path] = game.GetPlatform().files.Read(file.path);
  // Compares names and contents, so that a record added, lost or rewritten in the old folder would
  // show.
  EXPECT_EQ(after, before);
  EXPECT_TRUE(fs::is_empty(other));
  EXPECT_THAT(log.errors, testing::Each(HasSubstr(synced.string() + ": the folder that")));
  EXPECT_EQ(log.errors.size(), 3u);  // Two saves and the last.
  log.errors.clear();
}

// Each cause is one line, however many ": " it holds, and none hides another; the advice that they
// share is given once.
TEST_F(LifeCycleTest, TheDialogOfAFailedSaveGivesEachCauseALineOfItsOwn) {
  Play();
  // Not a number cannot be written, so this and the next line spoil two records in one save.
  Profile().AddItem("Marbles", std::nan(""));
  game.Get<DataContainer>().Get<RouletteData>().FreeSpinCooldown = std::nanf("");
  game.SetFocus(false);
  // One error for each record, but a single alert that holds both causes.
  ASSERT_EQ(log.errors.size(), 2u);
  log.errors.clear();
  EXPECT_THAT(game.GetPlatform().device.alerts,
              ElementsAre(HasSubstr("could not be saved.\n"
                                    "UserInventory cannot be written: inventoryItems.items.Marbles "
                                    "is not in range\n"
                                    "RouletteData cannot be written: free_spin_cooldown is not in "
                                    "range\n\nThat is a fault of the game itself.\nIt tries")));
  EXPECT_THAT(Saved("UserInventory"), testing::Not(HasSubstr("Marbles")));
  // Valid values again, as a later save would fail on these once more.
  Profile().ResetItem("Marbles");
  game.Get<DataContainer>().Get<RouletteData>().FreeSpinCooldown = 0;
}

// The start checks that the data folder has room for the longest name of a record.
TEST_F(LifeCycleTest, EveryRecordsNameFitsTheRoomThatTheStartLeaves) {
  Play();
  game.SetFocus(false);
  const std::vector<FileEntry> records = game.GetPlatform().files.List(game.DataFolder() / "Saves");
  // Keeps the loop from passing over an empty folder, and makes a new record show up here.
  EXPECT_EQ(records.size(), 15u);
  for (const FileEntry& record : records) {
    // The stem leaves out the extension: UserInventory.sav counts as 13 characters.
    EXPECT_LE(record.path.stem().string().size(), DataContainer::kLongestRecordName) << record.path;
  }
}

// The wall clock may jump either way during play; playtime counts the time played all the same,
// and the record still holds the moment of the last save.
TEST_F(LifeCycleTest, PlaytimeCountsFocusedTimeOnlyWhicheverWayTheWallClockJumps) {
  Play();
  game.Wait(10);
  // A jump forward with the focus held must not count as play, nor must the 600 s without focus
  // that follow: the 10 s remain.
  Idle(std::chrono::years(1));
  game.SetFocus(false);
  Idle(600s);
  EXPECT_EQ(Profile().GetPlaytime(), 10);
  game.SetFocus(true);
  // The same backwards: an hour less on the clock must not take anything from the 10 s.
  Idle(-3600s);
  game.SetFocus(false);
  Idle(600s);
  // The clock stands still from here to the save at shutdown, so that save must carry this very
  // moment.
  const UnixSeconds lastSave =
      DateTimeExtensions::UnixTimeToSeconds(game.GetPlatform().clock.Now());
  game.Shutdown();
  EXPECT_THAT(Saved("PlayerData"), HasSubstr(R"("playtime": 10,)"));
  EXPECT_THAT(Saved("PlayerData"),
              HasSubstr(fmt::format(R"("currentSessionStartUtcTime": {},)", lastSave)));

  Idle(600s);
  // The second run goes on from the record: 10 s and 5 s make 15, and the 600 s between the runs
  // are left out.
  Play();
  game.Wait(5);
  game.Shutdown();
  EXPECT_THAT(Saved("PlayerData"), HasSubstr(R"("playtime": 15,)"));
}

// Moments past 2038 are saved as they are, beside those that an older game wrote in 32 bits.
TEST_F(LifeCycleTest, MomentsPastTheYear2038AreSavedWhole) {
  // This is 2208988800 in Unix seconds, above the 2147483647 that 32 signed bits hold; cut to them
  // it would become -2085978496.
  const UtcTime year2040 = std::chrono::sys_days(std::chrono::year(2040) / 1 / 1);
  game.GetPlatform().clock.start = year2040;
  FaultyFileSystem& files = game.GetPlatform().files;
  files.CreateFolder(game.DataFolder() / "Saves");
  // Written before the launch, so that the game takes these for the records of an earlier run.
  files.Write(game.DataFolder() / "Saves/PlayerData.sav",
              R"({"installTime": 1735689600, "currentSessionStartUtcTime": 1735689600})");
  Play();
  // The launch keeps the time of the installation instead of setting it to 2040.
  EXPECT_EQ(Profile().InstallTime(), 1735689600);
  game.Wait(5);
  game.SetFocus(false);
  const UnixSeconds now = DateTimeExtensions::UnixTimeToSeconds(game.GetPlatform().clock.Now());
  EXPECT_GT(now, 2208988800);
  EXPECT_THAT(Saved("PlayerData"),
              AllOf(HasSubstr(R"("installTime": 1735689600,)"),
                    HasSubstr(fmt::format(R"("currentSessionStartUtcTime": {},)", now))));
}

// The number must stay the same over the reload and be one higher in the next run, so it is 1 and
// then 2.
TEST_F(LifeCycleTest, ARunIsCountedOnceHoweverOftenItReloads) {
  for (int run = 1; run <= 2; ++run) {
    Play();
    Reload();
    EXPECT_EQ(Session().SessionNumber(), run);
    game.Shutdown();
  }
}

TEST_F(LifeCycleTest, TheSessionCountsTheDeathsOfEverySceneThatItMeets) {
  // Its total stays 0, so the session can only count by the event that OnPuppetDeath raises.
  struct Deaths : IPuppetDeathListener {
    bool IsDeath() const override { return false; }
    int TotalDeathsCount() const override { return 0; }
  };
  Play();
  for (int scene = 1; scene <= 2; ++scene) {
    // A new listener and bootstrap in each round, as in a new scene. A session that stayed with
    // the first listener would still say 1 in the second round.
    Deaths deaths;
    const SessionServiceBootstrap bootstrap(Session(), deaths, Profile());
    deaths.OnPuppetDeath();
    EXPECT_EQ(Session().SessionDeath(), scene);
  }
}

TEST_F(LifeCycleTest, TheLastSessionIsTheLastFrameOfThePreviousRun) {
  Play();
  game.Wait(1);
  const UtcTime lastFrame = game.GetPlatform().clock.Now();
  game.Shutdown();
  // The hour between the runs must not count: the last session ended with its last frame, not at
  // the next launch.
  Idle(3600s);
  Play();
  // Leaves room for one frame, which is about 16.7 ms at 60 a second.
  EXPECT_LT(std::chrono::abs(game.Get<ITimeService>().LastSession().utc - lastFrame), 20ms);
}

TEST_F(LifeCycleTest, TheLevelCommandsThatNothingBindsAskForTheirInterstitialAndReload) {
  Play();
  for (const std::string placement : {"next_level", "skip_level"}) {
    game.GetPlatform().clock.Advance(400);  // Time played, without frames.
    auto& ads = game.Get<AdsExtendedService>();
    if (placement == "next_level") {
      NextLevelCommand(Curtain(), ads).Execute();
    } else {
      SkipLevelCommand(Curtain(), ads).Execute();
    }
    // The command starts the reload at once, before the ad is up.
    EXPECT_TRUE(Curtain().IsLoading());
    game.Wait(3.6);
    // Without an open ad the click below would have nothing to close.
    ASSERT_TRUE(game.GetHost().IsOpen());
    game.Run("click CloseAd\nwait 0.1");
    EXPECT_THAT(
        DescribeAnalytics(game),
        Contains(HasSubstr("inter_ads_watch level_number=2 level_count=1 level_random=false "
                           "ad_type=interstitial placement=" +
                           placement)));
  }
}

// Holds both by reference across the delay, so they must outlive the routine.
Task<> MarkLater(Scheduler& scheduler, bool& done) {
  co_await scheduler.Delay(0.5);
  done = true;
}

TEST_F(LifeCycleTest, TheDormantServicesOfTheCompositionWorkWhenCalled) {
  Play();
  RecordingAdSdk late;
  game.Get<GameSceneBootstrap>().ShowMediationDebugger(late);
  // An SDK that has not started yet is not called; the request is kept and carried out by its
  // Start.
  EXPECT_THAT(late.calls, testing::IsEmpty());
  late.Start();
  EXPECT_THAT(late.calls, ElementsAre("debugger"));
  RecordingAdSdk ready;
  ready.initialized = true;
  game.Get<GameSceneBootstrap>().ShowMediationDebugger(ready);
  // One that is ready gets the call at once.
  EXPECT_THAT(ready.calls, ElementsAre("debugger"));

  bool done = false;
  const TaskHandle routine =
      game.Get<IMonoService>().Run(MarkLater(game.GetWorld().GetScheduler(), done));
  // The scene goes while the routine is waiting, which must not end it.
  Reload();
  // As long as the whole delay, so the routine is due however short the reload was.
  game.Wait(0.5);
  EXPECT_TRUE(done);
}

}  // namespace

}  // namespace smithereens
