/*
 * Follows a launch from the consent question to the loaded scene and the started services. In the
 * default flow the game probes the network itself and asks the player if need be; in the flow
 * bound by BindOtherPlatform it listens to the ads service for whether consent applies, and
 * attribution starts a little later. What was accepted is kept in the profile and must outlive a
 * restart. The last test covers only the wording of the tracking prompt.
 */
#include "core/profile/user_profile.h"
#include "services/ads/ads_service.h"
#include "services/consent/gdpr_flow.h"
#include "services/consent/gdpr_module_config.h"
#include "services/consent/services_runner.h"
#include "services/consent/tracking_prompt.h"
#include "support/services_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using ConsentTest = ServicesTest;

// Replaces the runner and the flow together, and has to be subscribed to OnComposed before the
// launch that should use them.
void BindOtherPlatform(Container& app) {
  app.Bind<IosServicesRunner>().As<IServicesRunner>();
  app.Bind<IosGdprFlow>().As<GdprFlow>();
}

TEST_F(ConsentTest, AFirstStartWaitsForAcceptanceAndASecondDoesNotAsk) {
  game.Launch();
  game.Run("wait 3\nclick TermsOfUse\nclick PrivacyPolicy");
  ASSERT_TRUE(IsAskingForConsent());
  EXPECT_FALSE(IsLoaded() || game.Get<IAdsService>().IsRewardedReady());
  EXPECT_THAT(ReadEvents("attribution.jsonl"), IsEmpty());

  const PlaytestPlatform& platform = game.GetPlatform();
  EXPECT_THAT(platform.device.openedUrls, ElementsAre("legal/terms.html", "legal/privacy.html"));
  for (const std::string& document : platform.device.openedUrls) {
    // The documents are opened by paths relative to the assets folder, so each must be shipped
    // there.
    EXPECT_TRUE(std::filesystem::exists(platform.folders.assets / document));
  }

  game.Run("click Accept\nwait 1");
  EXPECT_TRUE(IsLoaded() && game.Get<IAdsService>().IsRewardedReady());
  EXPECT_FALSE(IsAskingForConsent());
  std::vector<std::string> starts;
  for (const std::string& line : log.lines) {
    // Picks the start-up messages out of the log, some of which end with a full stop and some not.
    // ElementsAre then checks their order: analytics, ads, attribution.
    if (line.ends_with("Service") || line.ends_with("Service.") || line == "Start attribution") {
      starts.push_back(line);
    }
  }
  EXPECT_THAT(starts, ElementsAre("Initialize AnalyticsService.", "Initialize Ads Service",
                                  "Start attribution"));

  game.Restart();
  game.Wait(1);
  EXPECT_TRUE(IsLoaded());
  // The platform is fetched anew, since the restart replaced the one that `platform` refers to.
  // Its list holds this run's requests only, so an accepted player isn't even probed for.
  EXPECT_THAT(game.GetPlatform().http.requests, IsEmpty());
  // The file is kept across the restart and gains one launch per run.
  EXPECT_THAT(DescribeEvents("attribution.jsonl"),
              ElementsAre(StartsWith("launch"), StartsWith("launch")));
}

TEST_F(ConsentTest, TheEditorsCountryListIsTheShippedOne) {
  game.Launch();
  GdprModuleConfig filled;
  filled.FillCountryCodes();
  // Pins the size, so that two lists that lost the same country don't pass as equal.
  EXPECT_EQ(filled.gdprCounties.size(), 32u);
  EXPECT_EQ(filled.gdprCounties, game.Get<GdprModuleConfig>().gdprCounties);
}

TEST_F(ConsentTest, SwitchedOffItAsksNobody) {
  const Subscription off = game.OnComposed.Subscribe(
      [](Container& app) { app.Resolve<GdprModuleConfig>().gdprAndroidEnabled = false; });
  game.Launch();
  game.Wait(1);
  EXPECT_TRUE(IsLoaded());
  EXPECT_THAT(game.GetPlatform().http.requests, IsEmpty());
}

TEST_F(ConsentTest, TheProbeFollowsTheLanguage) {
  const Subscription probes = game.OnComposed.Subscribe([](Container& app) {
    // The names stand in for addresses: the URL requested tells which of the three was chosen.
    app.Resolve<GdprModuleConfig>().probeUrls = {"standard", "persian", "chinese"};
  });
  for (const auto& [culture, probe] : std::map<std::string, std::string>{
           {"fa-IR", "persian"}, {"zh", "chinese"}, {"fr-FR", "standard"}, {"", "standard"}}) {
    game.Shutdown();
    // Set between the shutdown, which makes a new platform, and the launch, which reads the
    // language. An empty culture falls back to the standard probe.
    game.GetPlatform().device.culture = culture;
    game.Launch();
    game.Step();
    EXPECT_EQ(game.GetPlatform().http.requests.at(0).url, probe);
  }
}

TEST_F(ConsentTest, TheOtherPlatformsFlowTakesTheSdksWordAndStartsAttributionLate) {
  const Subscription otherFlow = game.OnComposed.Subscribe(BindOtherPlatform);
  // The attribution file outlives the restart, so the second round starts with one event in it. In
  // each round the count is unchanged after 0.8 seconds and one higher after 1.3.
  for (const std::size_t earlierLaunches : {0, 1}) {
    game.Restart();
    game.Wait(0.8);
    EXPECT_TRUE(IsLoaded() && game.Get<UserProfile>().GdprAccepted());
    EXPECT_TRUE(game.Get<IAdsService>().IsRewardedReady());
    EXPECT_EQ(ReadEvents("attribution.jsonl").size(), earlierLaunches);
    game.Wait(0.5);
    EXPECT_EQ(ReadEvents("attribution.jsonl").size(), earlierLaunches + 1);
  }
}

TEST_F(ConsentTest, TheOtherPlatformAsksWhereConsentAppliesAndLoadsNothingUntilThen) {
  const Subscription otherFlow = game.OnComposed.Subscribe(BindOtherPlatform);
  game.Launch();
  auto& ads = game.Get<IAdsService>();
  // An event raised before the flow has subscribed would reach nobody, and the game would go on
  // waiting.
  game.WaitUntil([&] { return ads.OnGdprInitialization.HasListeners(); }, 1, "the flow");
  ads.OnGdprInitialization(/*isAutomaticConsent=*/false, /*consentApplies=*/true);
  game.Wait(2);
  ASSERT_TRUE(IsAskingForConsent());
  EXPECT_FALSE(ads.IsRewardedReady() || game.Get<UserProfile>().GdprAccepted());

  game.Run("click Accept\nwait 1.2");
  EXPECT_TRUE(IsLoaded() && ads.IsRewardedReady() && game.Get<UserProfile>().GdprAccepted());
  EXPECT_EQ(ReadEvents("attribution.jsonl").size(), 1u);
}

TEST(TrackingPromptTest, TakesTheRegionsWordingThenTheLanguagesThenItsOwn) {
  // "de-CH" has an entry of its own, "de-AT" falls back to "de", and "fr" finds neither and gets
  // the built-in text. With custom wording off, even "de" gets the built-in text.
  const struct {
    bool custom;
    const char* culture;
    const char* wording;
  } cases[] = {{true, "de-CH", "Swiss"},
               {true, "de-AT", "German"},
               {true, "fr", "May this"},
               {false, "de", "May this"}};
  for (const auto& [custom, culture, wording] : cases) {
    RecordingDevice device;
    device.culture = culture;
    // The device's reply varies with the case, so the result is checked for both yes and no.
    device.grantsPermission = custom;
    EXPECT_EQ(OpenTrackingPrompt(device, {custom, {{"de", "German"}, {"de-CH", "Swiss"}}}), custom);
    EXPECT_THAT(device.questions, ElementsAre(StartsWith(wording)));
  }
}

}  // namespace
}  // namespace smithereens
