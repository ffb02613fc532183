/*
 * Takes advertising from the request to its answer and its events, using a house SDK inside the
 * running game, and tries the adapter and the retry delay without a game. Requests go through
 * AdsExtendedService, which adds pacing and a warning before an interstitial, or straight to
 * IAdsService, which has gates of its own. Answers gather in results through Record, and events
 * are read back from what the game reported. Time is either played with game.Wait or jumped over
 * with Skip, which moves the clock without stepping the game.
 */
#include <limits>

#include "core/flow/ads_bootstraper.h"
#include "core/profile/user_profile.h"
#include "engine/base/error.h"
#include "engine/platform/sdk/house_ad_sdk.h"
#include "engine/ui/ui_probe.h"
#include "services/ads/ads_extended_service.h"
#include "services/ads/ads_module_config.h"
#include "services/ads/ads_presenters.h"
#include "services/ads/ads_service.h"
#include "services/ads/interstitial_provider.h"
#include "services/ads/mediation/ads_loader.h"
#include "services/consent/gdpr_module_config.h"
#include "services/consent/services_runner.h"
#include "support/recording_ad_sdk.h"
#include "support/services_test.h"

namespace smithereens {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsTest : public ServicesTest, public Owner {
 protected:
  // The callback belongs to the test as its Owner. It also checks that the game has its focus back
  // by the time an answer arrives, so the advertisement must be out of the way first.
  Callback<bool> Record() {
    return {*this, [this](bool result) {
              EXPECT_TRUE(game.GetWorld().HasFocus());
              results.push_back(result);
            }};
  }

  void ShowRewarded() {
    game.Get<AdsExtendedService>().ShowRewarded("bonus", Record());
    game.Step(2);
  }

  void ShowInterstitial() {
    game.Get<AdsExtendedService>().ShowInterstitial("pause", Record());
    game.Step(2);
  }

  void CloseAd() { game.Run("click CloseAd\nwait 0.1"); }
  bool IsShowing() { return game.GetHost().IsOpen(); }
  bool IsWarning() { return !FindUiObjects(game.GetWorld(), "Banner").empty(); }
  void Skip(double seconds) { game.GetPlatform().clock.Advance(seconds); }

  // Each event as "name result".
  std::vector<std::string> Outcomes() {
    std::vector<std::string> outcomes;
    for (const Json& event : ReadEvents()) {
      outcomes.push_back(fmt::format("{} {}", event["event"].get<std::string>(),
                                     event["parameters"]["result"].get<std::string>()));
    }
    return outcomes;
  }

  std::vector<bool> results;
};

TEST_F(AdsTest, ARewardedAdvertisementHoldsTheGameAndEarnsAfterItsCountdown) {
  Start();
  game.GetPlatform().device.networkReachable = true;
  ShowRewarded();
  // Taken while the advertisement is up. After 3.1 more the world's time must be the same, and
  // there must be no answer yet, although the countdown is over: the answer comes with the
  // closing.
  const double gameTime = game.GetWorld().Time();
  game.Wait(3.1);
  EXPECT_EQ(game.GetWorld().Time(), gameTime);
  EXPECT_THAT(results, IsEmpty());
  CloseAd();

  EXPECT_THAT(results, ElementsAre(true));
  const std::string request = "ad_type=rewarded placement=bonus connection=1";
  EXPECT_THAT(DescribeEvents(),
              ElementsAre("video_ads_available " + request + " result=success",
                          "video_ads_started " + request + " result=start",
                          "video_ads_watch level_number=1 level_count=1 level_random=false " +
                              request + " result=watched"));
}

TEST_F(AdsTest, EveryOtherEndOfARewardedAdvertisementAnswersOnce) {
  struct Case {
    const char* before;
    const char* during;
    bool result;
    std::vector<std::string> outcomes;
  };
  const std::string available = "video_ads_available success";
  const std::string started = "video_ads_started start";
  // A click on the card earns the reward just as waiting does, while closing at 2.5 comes before
  // the countdown of 3 ends and earns nothing. With no advertisement the request stops at the
  // first event. One that fails to open gets as far as the second.
  const Case cases[] = {
      {"ads ok",
       "click AdCard\nwait 3\nclick CloseAd",
       true,
       {available, started, "video_ads_watch clicked"}},
      {"ads ok",
       "wait 2.5\nclick CloseAd",
       false,
       {available, started, "video_ads_watch canceled"}},
      {"ads none", "", false, {"video_ads_available not_available"}},
      {"ads fail", "", false, {available, "video_ads_started fail"}},
      {"ads ok", "wait 3\nclick CloseAd", true, {available, started, "video_ads_watch watched"}},
  };

  Start();
  std::vector<std::string> expected;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.outcomes.back());
    results.clear();
    game.Run(each.before);
    // Gives the loader time to try again under the new setting, as the case before may have left
    // it without an advertisement.
    game.Wait(0.1);
    ShowRewarded();
    game.Run(each.during);
    game.Wait(0.1);
    // The events of earlier cases stay in the record, so the expected list grows with them: 3, 6,
    // 7, 9 and at last 12 entries.
    expected.insert(expected.end(), each.outcomes.begin(), each.outcomes.end());
    EXPECT_THAT(results, ElementsAre(each.result));
    EXPECT_EQ(Outcomes(), expected);
    EXPECT_FALSE(IsShowing());
  }
}

TEST_F(AdsTest, ASecondRequestIsRefusedAndLeavesTheFirstAlone) {
  Start();
  std::vector<bool> second;
  game.Get<AdsExtendedService>().ShowRewarded("first", Record());
  // Asked with no frame in between, while the first request is still open. It is answered with
  // false and leaves no event behind.
  game.Get<AdsExtendedService>().ShowRewarded(
      "second", {*this, [&](bool result) { second.push_back(result); }});
  game.Wait(3.2);
  CloseAd();

  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(second, ElementsAre(false));
  EXPECT_THAT(DescribeEvents(), Each(HasSubstr("placement=first")));
}

TEST_F(AdsTest, ACallerThatHasGoneOrThrowsDoesNotSpoilTheNextRequest) {
  Start();
  struct Window : Owner {
  } window;
  game.Get<AdsExtendedService>().ShowRewarded("bonus", {window, [](bool) { ADD_FAILURE(); }});
  // The owner retires while its request is open, so the callback must not run, yet the
  // advertisement still has to close and free the way for the next one.
  window.Retire();
  game.Step(2);
  CloseAd();

  game.Get<AdsExtendedService>().ShowRewarded("bonus", {*this, [](bool) { throw Error("Oops"); }});
  game.Step(2);
  CloseAd();
  // The exception ends up in the log and goes no further. The exchange takes it out, leaving the
  // log empty for what follows.
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Oops"));

  ShowRewarded();
  EXPECT_TRUE(IsShowing());
}

TEST_F(AdsTest, AnInterstitialWaitsForItsTimeAndComesAfterItsWarning) {
  Start();
  // The first gate lies between 117 and 121: this request comes too early, and the one after 4
  // more seconds is let through.
  Skip(117);
  ShowInterstitial();
  EXPECT_FALSE(IsWarning());

  Skip(4);
  ShowInterstitial();
  ShowInterstitial();
  // The warning is still up after 3.3 and has given way to the advertisement by 3.6.
  game.Wait(3.3);
  EXPECT_TRUE(IsWarning());
  EXPECT_FALSE(IsShowing());
  game.Wait(0.3);
  ASSERT_TRUE(IsShowing());
  CloseAd();
  EXPECT_FALSE(IsWarning());
  // Three requests carried a callback and one answer is expected. The early request and the
  // doubled one are dropped without even a false.
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(Outcomes(), ElementsAre("inter_ads_available success", "inter_ads_started start",
                                      "inter_ads_watch watched"));

  // After a showing the wait is longer than at the start: 182 is still too short, and 185 is
  // enough.
  Skip(182);
  EXPECT_FALSE(game.Get<InterstitialProvider>().CanShowInterstitial());
  Skip(3);
  EXPECT_TRUE(game.Get<InterstitialProvider>().CanShowInterstitial());
}

TEST_F(AdsTest, TheModuleHasItsOwnGatesOfTimeAndLevel) {
  Start();
  game.Get<AdsModuleConfig>().adsStartedLevel = 1;
  auto& ads = game.Get<IAdsService>();
  Skip(121);
  ads.ShowInterstitial("pause", Record());
  // Enough time has passed, so it is the level that refuses. Unlike the extended service, this one
  // answers a refusal with false, and it reports no event.
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(Outcomes(), IsEmpty());

  game.Get<UserProfile>().UpPlayerLevel();
  ads.ShowInterstitial("pause", Record());
  game.Step(2);
  CloseAd();
  // The gate of time counts from the last showing, so 178 is refused and 2 more seconds let the
  // next request through.
  Skip(178);
  ads.ShowInterstitial("pause", Record());
  EXPECT_THAT(results, ElementsAre(false, true, false));

  Skip(2);
  ads.ShowInterstitial("pause", Record());
  EXPECT_TRUE(IsShowing());

  game.Get<InterstitialPresenter>().SendNotAvailable();
  EXPECT_EQ(Outcomes().back(), "inter_ads_available not_available");
}

// As in any other year, past the moments that 32 bits hold.
// The gate of time is set before the moment that 32 bits of seconds hold no longer, and read on
// either side of it.
TEST_F(AdsTest, TheModulesGateOfTimeHoldsAcrossTheYear2038) {
  // Leaving aside the little time played, the showing comes 121 after this start, 179 short of the
  // limit. The refused request at 299 is just before the limit, and the one at 301 is past it.
  game.GetPlatform().clock.start =
      UtcTime(std::chrono::seconds(std::numeric_limits<std::int32_t>::max() - 300));
  Start();
  auto& ads = game.Get<IAdsService>();
  Skip(121);
  ads.ShowInterstitial("pause", Record());
  game.Step(2);
  CloseAd();
  Skip(178);
  ads.ShowInterstitial("pause", Record());
  EXPECT_THAT(results, ElementsAre(true, false));
  Skip(2);
  ads.ShowInterstitial("pause", Record());
  EXPECT_TRUE(IsShowing());
}

TEST_F(AdsTest, AnInterruptedWarningLosesItsRequestButNotItsTurn) {
  Start();
  Skip(122);
  // This overload takes a delay before the warning: there is no banner at 0.4, and there is one at
  // 1.4.
  game.Get<AdsExtendedService>().ShowInterstitial(0.5f, "pause", Record());
  game.Wait(0.4);
  EXPECT_FALSE(IsWarning());
  game.Wait(1);
  EXPECT_TRUE(IsWarning());

  game.Get<AdsExtendedService>().InterruptInterstitial();
  // Longer than a whole warning lasts, so an advertisement that survived the interruption would be
  // up by now.
  game.Wait(5);
  EXPECT_FALSE(IsWarning());
  EXPECT_FALSE(IsShowing());
  EXPECT_THAT(results, IsEmpty());
  EXPECT_TRUE(game.Get<InterstitialProvider>().CanShowInterstitial());
}

TEST_F(AdsTest, PacingCountsOnlyTimeInTheGameAndRestartsWithARewardedRequest) {
  Start();
  auto& provider = game.Get<InterstitialProvider>();
  game.SetFocus(false);
  // These 1000 seconds pass without focus and must not count. The gate still refuses at 118 after
  // the return and opens at 122.
  Skip(1000);
  game.SetFocus(true);
  provider.OnFocusChanged(true);  // With no loss before it.
  Skip(118);
  EXPECT_FALSE(provider.CanShowInterstitial());
  Skip(4);
  EXPECT_TRUE(provider.CanShowInterstitial());

  game.Run("ads none");
  // The request alone restarts the pacing, even though there is no advertisement to show.
  ShowRewarded();
  EXPECT_FALSE(provider.CanShowInterstitial());
}

TEST_F(AdsTest, PacingCountsTimeInTheGameWhicheverWayTheWallClockIsSet) {
  Start();
  auto& provider = game.Get<InterstitialProvider>();
  VirtualClock& clock = game.GetPlatform().clock;
  // Moving the start shifts the wall clock and not the time played. A jump of a day forward must
  // not open the gate early, and the jump of two days back further down must not hold it shut.
  clock.start += std::chrono::days(1);
  Skip(118);
  EXPECT_FALSE(provider.CanShowInterstitial());
  Skip(4);
  EXPECT_TRUE(provider.CanShowInterstitial());

  provider.ResetInterTime();
  clock.start -= std::chrono::days(2);
  Skip(184);
  EXPECT_TRUE(provider.CanShowInterstitial());
}

TEST_F(AdsTest, FailedLoadsAreRetriedUntilOneSucceeds) {
  // Subscribed before Start, so that the SDK already fails when the first loads begin. The
  // Subscription has to stay in scope until then.
  const Subscription noFill = game.OnComposed.Subscribe(
      [](Container& app) { app.Resolve<HouseAdSdk>().outcome = HouseAdSdk::Outcome::FailToLoad; });
  Start();
  auto& ads = game.Get<IAdsService>();
  EXPECT_FALSE(ads.IsRewardedReady() || ads.IsInterReady());
  // More than four errors show that the loads were tried again and not given up after one failure
  // each.
  EXPECT_GT(std::exchange(log.errors, {}).size(), 4u);

  game.Run("ads ok\nwait 0.2");
  EXPECT_TRUE(ads.IsRewardedReady() && ads.IsInterReady());
}

TEST(AdapterTest, EachNotificationReachesItsOwnKindUntilTheAdapterIsDisposed) {
  RecordingAdSdk sdk;
  AdsModuleConfig config;
  config.AdapterSdkKey = "key";
  MediationAdsAdapter adapter(config, sdk);
  AdapterInitializer initializer(adapter);
  int starts = 0;
  std::vector<std::string> heard;
  SubscriptionGroup listening;
  listening.Add(initializer.OnInitialize, [&] { ++starts; });
  listening.Add(adapter.OnSdkInitialize, [&](auto&) { heard.push_back("ready"); });
  listening.Add(adapter.OnInterstitialLoadFailed, [&](auto&...) { heard.push_back("inter"); });
  listening.Add(adapter.OnRewardedAdLoadFailed, [&](auto&...) { heard.push_back("rewarded"); });

  initializer.GdprInitialization();
  // Starting the SDK sends the key ahead of the initialization but does not raise OnInitialize.
  // That waits for SendNormalInitializationEvent.
  sdk.Start();
  EXPECT_THAT(sdk.calls, ElementsAre("key key", "initialize", "not age restricted"));
  EXPECT_EQ(starts, 0);
  initializer.SendNormalInitializationEvent();
  EXPECT_EQ(starts, 1);

  sdk.interstitial.OnLoadFailed("unit", AdErrorInfo{204});
  // From here on the SDK's notifications must go unheard. The failed rewarded load and the second
  // start add nothing, so "ready" appears once and "rewarded" not at all.
  adapter.Dispose();
  sdk.rewarded.OnLoadFailed("unit", AdErrorInfo{204});
  sdk.Start();
  EXPECT_THAT(heard, ElementsAre("ready", "inter"));
}

TEST(RetryHelperTest, DoublesUpToALimitAndStartsOver) {
  RetryHelper retry;
  // The sixth raise reaches 64 milliseconds, and the two after it must leave the delay there.
  for (const int expected : {2, 4, 8, 16, 32, 64, 64, 64}) {
    retry.UpRetryCounter();
    EXPECT_EQ(retry.GetRetryDelayInMillis(), expected);
  }
  retry.ResetRetryCounter();
  retry.UpRetryCounter();
  EXPECT_EQ(retry.GetRetryDelayInMillis(), 2);
}

TEST_F(AdsTest, BeforeConsentNothingShowsUnlessInTestMode) {
  // Launch without the rest of Start leaves the consent unanswered. The first request is then
  // refused, and in test mode the second is granted without anything being shown.
  game.Launch();
  game.Wait(1);
  ShowRewarded();
  game.Get<AdsModuleConfig>().testMode = true;
  ShowRewarded();
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_FALSE(IsShowing());
}

// What a build with no consent flow would run: it starts nothing, and leaves advertising to the
// infrastructure's own bootstrapper, which nothing in the shipped game places.
class NoServicesRunner final : public IServicesRunner {
 public:
  void Run(bool, bool) override {}
};

TEST_F(AdsTest, WithoutAConsentFlowTheInfrastructuresBootstrapperStartsAndStopsAdvertising) {
  const auto lines = [this](std::string_view text) { return std::ranges::count(log.lines, text); };
  // Bound by reference into both games, so it is declared outside the loop and outlives them.
  NoServicesRunner runner;
  for (const bool placed : {false, true}) {
    SCOPED_TRACE(placed);
    // The container is changed as soon as it is composed, before the game starts on it. The
    // Subscription ends with its round, so the second launch is not set up twice.
    const Subscription build = game.OnComposed.Subscribe([&](Container& app) {
      app.Resolve<GdprModuleConfig>().gdprAndroidEnabled = false;
      app.BindInstance<IServicesRunner>(runner);
      if (placed) app.BindNewComponent<Infrastructure::AdsBootstraper>().Eager();
    });
    log.lines.clear();
    StartWithTheGamesScene();
    EXPECT_EQ(lines("Initialize Ads Service"), placed ? 1 : 0);
    EXPECT_EQ(game.Get<IAdsService>().IsRewardedReady(), placed);
    // Go asks for an advertisement. With the bootstrapper one is up and past its countdown by the
    // end of this script, and closing it puts the drawn weapon in hand. Without it the player
    // stays in the drawing window with Tap.
    game.Run("start\nclick Draw\nwait 0.5\ndrag 0.3 0.6 0.7 0.3 0.5\nclick Go\nwait 3.5");
    game.Run(placed ? "click CloseAd\nwait 0.5\nexpect weapon == DrawWeapon"
                    : "wait 0.5\nexpect window == DrawWindow\nexpect weapon == Tap");
    game.Shutdown();
    // The log is cleared at the start of each round, so this counts one game. One disposal is
    // logged even where advertising never started, and the bootstrapper adds a second.
    EXPECT_EQ(lines("Dispose Ads Service"), placed ? 2 : 1);
  }
}

}  // namespace
}  // namespace smithereens
