/*
 * Plays a headless game, sends it analytics events and compares the files it leaves under
 * "analytics" in its data folder with exact text. An event goes to two networks: one writes
 * metrics.jsonl from the start, the other writes app_events.jsonl and holds early events until
 * consent has let it start. Lines are batched in memory, so a test must wait, lose focus or shut
 * down before it can rely on the file. The later tests damage or block those files and check that
 * events still arrive and play goes on.
 */
#include "engine/platform/sdk/event_log.h"
#include "services/ads/ads_module_config.h"
#include "services/analytics/analytics_networks.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/game_analytics.h"
#include "services/analytics/level_events.h"
#include "services/consent/services_runner.h"
#include "support/services_test.h"

namespace smithereens {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

class AnalyticsTest : public ServicesTest {
 protected:
  void Track(std::string_view event) { game.Get<AnalyticsService>().Track(event); }
  std::filesystem::path MetricsFile() { return game.DataFolder() / "analytics/metrics.jsonl"; }
};

TEST_F(AnalyticsTest, TheGamesEventsCarryTheirParametersInOrder) {
  Start();
  auto& analytics = game.Get<GameAnalytics>();
  analytics.SendGetWeapon(WeaponId::Jedi_Saber, true);
  analytics.SendLocationEvent(LocationId::DeathCell);
  // Two tabs are sent but only one ui event, shop_hero, is expected below: eleven calls make ten
  // events.
  analytics.SendUiEvent(GalleryTabId::Face);
  analytics.SendUiEvent(GalleryTabId::Character);
  analytics.SendCharacterPromotionEvent(CharacterId::Santa, true);
  // The number counts offers, not purchases: the skipped offer is 1 and the bought one is 2. The
  // character's count starts at 0 instead.
  analytics.SendWeaponPromotionEvent(WeaponId::AK, false);
  analytics.SendWeaponPromotionEvent(WeaponId::AK, true);
  analytics.SendPlusPromotionEvent();
  analytics.SendShopRoulette(true);
  analytics.SendPhotoUseOld(7);
  game.Get<SendFinishLevelEventCommand>().Execute("level_finish", false);

  // ElementsAre fixes both the order and the number of events. Only the last one is matched by a
  // pattern, because its time is measured while the test runs.
  EXPECT_THAT(
      DescribeEvents(),
      ElementsAre("get_weapon placement=buy_weapon weapon=Jedi_Saber",
                  "location location_number=1 choice_location=DeathCell", "ui ui=shop_hero",
                  "character_promotion promoution_number=0 promoution_result=buy hero_name=Santa",
                  "weapon_promotion promoution_number=1 promoution_result=skip weapon_name=AK",
                  "weapon_promotion promoution_number=2 promoution_result=buy weapon_name=AK",
                  "plus_promotion promoution_number=1", "shop_roulette placement=ads_spin",
                  "photo_use_old level=7 play_time=0 count=0",
                  MatchesRegex("level_finish level_number=1 level_count=1 level_random=false "
                               "result= time=[0-9]+ progress=0.0")));
}

TEST(AnalyticsDebugTest, TheDebugLineListsEveryParameter) {
  const LogCapture log;
  // Each parameter, the last included, is closed by " ;", so the expected line ends with a
  // separator.
  AnalyticsService::DebugLog("doll", {{"amount_dead", 2}, {"dead_weapon", "Tap"}});
  EXPECT_THAT(log.lines,
              ElementsAre("DEBUG_ANALYTICS_LOG: doll : amount_dead : 2 ;dead_weapon : Tap ;"));
}

TEST_F(AnalyticsTest, AKnockOutIsReported) {
  StartWithTheGamesScene();
  game.Run("start\nattack 30");
  // Contains is used because the scene may send events of its own around the fight.
  EXPECT_THAT(DescribeEvents(), Contains("doll amount_dead=1 dead_weapon=Tap amount_revival=0"));
}

TEST_F(AnalyticsTest, TheSecondNetworkGetsEarlyEventsOnceItHasStarted) {
  game.Launch();
  game.Wait(1);
  Track("before_consent");
  EXPECT_THAT(DescribeEvents(), ElementsAre("before_consent"));
  // Without consent the second network has written nothing, although the first already has the
  // event.
  EXPECT_THAT(DescribeEvents("app_events.jsonl"), IsEmpty());

  game.Click("Accept");
  // Sent before the wait that lets the network finish starting, so it is held behind
  // "before_consent". Both come out in the order they were sent, after the network's own
  // activate_app.
  Track("while_starting");
  game.Wait(1);
  // Coming back into focus counts as another activation, hence the second activate_app between
  // "while_starting" and "later".
  game.Run("focus off\nfocus on");
  Track("later");
  // The switch is read while the game runs: the next event is dropped without a restart.
  game.Get<AnalyticsConfig>().appEventsTrackingEnabled = false;
  Track("switched_off");
  EXPECT_THAT(
      DescribeEvents("app_events.jsonl"),
      ElementsAre("activate_app", "before_consent", "while_starting", "activate_app", "later"));
}

TEST_F(AnalyticsTest, EventsAreWrittenInBatchesAndAtShutdown) {
  Start();
  Track("first");
  game.Wait(1);
  // The file is looked for directly, because ReadAnalytics takes the focus away and that would
  // write the batch early.
  EXPECT_FALSE(std::filesystem::exists(MetricsFile()));
  game.Wait(EventLog::kBatchTime);
  EXPECT_TRUE(std::filesystem::exists(MetricsFile()));

  // No batch time passes after this event, so only the shutdown can write it.
  Track("last");
  game.Shutdown();
  EXPECT_THAT(DescribeEvents(), ElementsAre("first", "last"));
}

TEST_F(AnalyticsTest, AFullFileIsMovedAside) {
  std::filesystem::create_directories(MetricsFile().parent_path());
  // Ten bytes are left below the limit, too few for the event's line. The old file must therefore
  // move to ".1", and its unchanged size shows that nothing was added to it first.
  std::ofstream(MetricsFile()) << std::string(EventLog::kMaxFileSize - 10, '\n');
  Start();
  Track("overflow");
  EXPECT_THAT(DescribeEvents(), ElementsAre("overflow"));
  EXPECT_EQ(std::filesystem::file_size(MetricsFile().concat(".1")), EventLog::kMaxFileSize - 10);
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsLoggedOnceAndTheGamePlaysOn) {
  game.GetPlatform().files.Refuse(MetricsFile(), std::errc::permission_denied);
  StartWithTheGamesScene();
  game.Run("start");
  for (int fight = 0; fight < 3; ++fight) {
    Track("event");
    // Each round waits past the batch time so that a write falls due and is refused. Three
    // refusals must still log a single error.
    game.Run(fmt::format("attack 120\nresume\nwait {}", EventLog::kBatchTime + 1));
  }
  game.Run("expect deaths == 3\nexpect input == true");
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre(HasSubstr("metrics.jsonl")));
  std::vector<std::string> events = DescribeEvents("app_events.jsonl");
  // The fights report events of their own to this file; only those sent by Track are kept for the
  // count.
  std::erase_if(events, [](const std::string& event) { return event != "event"; });
  EXPECT_THAT(events, ElementsAre("event", "event", "event"));
  EXPECT_THAT(DescribeEvents("app_events.jsonl"),
              Contains("doll amount_dead=3 dead_weapon=Tap amount_revival=0"));
}

// It is set aside, with a link to a folder in place of the folder, and a new file is begun.
TEST_F(AnalyticsTest, WhatIsNotAFileAtALogsNameIsSetAsideAndNothingElsewhereIsWritten) {
  const TemporaryFolder elsewhere;
  std::ofstream(elsewhere.Path() / "metrics.jsonl") << "outside\n";
  // The whole analytics folder is now a link, and the folder behind it already holds a
  // metrics.jsonl that a careless append would reach.
  std::filesystem::create_symlink(elsewhere.Path(), MetricsFile().parent_path());
  Start();
  Track("first");
  EXPECT_THAT(DescribeEvents(), ElementsAre("first"));
  std::filesystem::remove(MetricsFile());
  // This time a folder takes the log's place while the game is running. It has a child, so it
  // can't be removed as an empty folder could.
  std::filesystem::create_directories(MetricsFile() / "in");
  Track("second");
  EXPECT_THAT(DescribeEvents(), ElementsAre("second"));
  EXPECT_TRUE(std::filesystem::is_symlink(MetricsFile().parent_path().concat(".unreadable-1")));
  EXPECT_TRUE(std::filesystem::is_directory(MetricsFile().concat(".unreadable-1/in")));
  // "outside" and its newline make 8 bytes, so any write through the link would change the size.
  EXPECT_EQ(std::filesystem::file_size(elsewhere.Path() / "metrics.jsonl"), 8u);
}

TEST_F(AnalyticsTest, NoKeyReachesTheLogOrAFile) {
  const Subscription keys = game.OnComposed.Subscribe([](Container& app) {
    app.Resolve<AdsModuleConfig>().AdapterSdkKey = "secret";
    app.Resolve<AttributionConfig>().developerKey = "secret";
    app.Resolve<AttributionConfig>().debug = true;
  });
  Start();
  EXPECT_THAT(log.lines, Each(Not(HasSubstr("secret"))));
  // ElementsAre with one matcher also demands exactly one event, so an empty file can't pass.
  EXPECT_THAT(DescribeEvents("attribution.jsonl"), ElementsAre(Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace smithereens
