/*
 * Binds advertising, analytics, consent, vibration and the debug menu into the application's
 * container. Each installer reads its own configuration where it has one, then binds the SDK it
 * has chosen behind an interface, then the classes that work on top. Where several classes share
 * an interface, OnlyFor ties each to the one class that should receive it. Most of this only
 * records bindings, but configurations are read on the spot.
 */
#include "app/services_installers.h"

#include "app/configs_installer.h"
#include "content/services/service_screens.h"
#include "engine/inject/container.h"
#include "engine/platform/sdk/event_log.h"
#include "engine/platform/sdk/house_ad_sdk.h"
#include "services/ads/ads_analytics.h"
#include "services/ads/ads_extended_service.h"
#include "services/ads/ads_module_config.h"
#include "services/ads/ads_presenters.h"
#include "services/ads/ads_service.h"
#include "services/ads/interstitial_provider.h"
#include "services/ads/mediation/ads_loader.h"
#include "services/analytics/analytics_networks.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/game_analytics.h"
#include "services/consent/gdpr_flow.h"
#include "services/consent/gdpr_module_config.h"
#include "services/consent/gdpr_service.h"
#include "services/consent/gdpr_window.h"
#include "services/consent/network_checks.h"
#include "services/consent/services_runner.h"
#include "services/debug/cheat_menu_controller.h"
#include "services/vibration/vibration_controller.h"

namespace smithereens {
namespace {

// Pairs an analytics command with the payload that it sends. The payloads share the interface
// IPayload, so each is restricted to its own command: VideoAdsStartedEvent receives
// VideoAdsStartedPayload and not one of the others.
template <class Command, class Payload>
void BindEvent(Container& container) {
  // The word template is required here, because the type that Bind returns depends on Payload, and
  // the compiler would otherwise read the angle bracket as a comparison.
  container.Bind<Payload>().template As<IPayload>().template OnlyFor<Command>();
  container.Bind<Command>();
}

void AdsAnalyticsInstaller(Container& container) {
  // Three moments, available, started and watch, each come in a video and an interstitial form. A
  // new moment needs its pair of lines.
  BindEvent<VideoAdsAvailableEvent, VideoAdsAvailablePayload>(container);
  BindEvent<InterAdsAvailableEvent, InterAdsAvailablePayload>(container);
  BindEvent<VideoAdsStartedEvent, VideoAdsStartedPayload>(container);
  BindEvent<InterAdsStartedEvent, InterAdsStartedPayload>(container);
  BindEvent<VideoAdsWatchEvent, VideoAdsWatchPayload>(container);
  BindEvent<InterAdsWatchEvent, InterAdsWatchPayload>(container);
  container.Bind<AdsAnalytics>();
}

// Collects the networks into one list of plain pointers, which owns neither of them, so the
// networks must outlive the list. A further network needs both a binding and an entry here.
std::unique_ptr<AnalyticsNetworks> GatherNetworks(Container& container) {
  return std::make_unique<AnalyticsNetworks>(
      AnalyticsNetworks{&container.Resolve<MetricsAnalyticsNetwork>(),
                        &container.Resolve<AppEventsAnalyticsNetwork>()});
}

}  // namespace

void AnalyticsServiceInstaller(Container& container) {
  CultureInfoSetup::Run();
  BindConfig<AnalyticsConfig>(container, "analytics");

  // This SDK runs ahead of consent.
  const std::string apiKey = container.Resolve<AnalyticsConfig>().metricsApiKey;
  const auto metrics = [apiKey](SceneObject& root) {
    root.SetName("Metrics");
    // Activation is part of building the object, so whoever receives this SDK finds it already
    // activated.
    root.Add<LocalMetricsSdk>().Activate(apiKey);
  };
  container.BindTemplate<LocalMetricsSdk>(metrics).AlsoAs<IMetricsSdk>().Eager();
  // Not Eager, unlike the metrics SDK above, so binding it does not ask for it to be made at the
  // start.
  container.BindNewComponent<LocalAppEventsSdk>().AlsoAs<IAppEventsSdk>();

  // The service is a component, so it needs a scene object to live on; the builder names that
  // object and adds the service to it.
  container.BindTemplate<AnalyticsService>([](SceneObject& root) {
    root.SetName("Analytics Service");
    root.Add<AnalyticsService>();
  });
  container.Bind<MetricsAnalyticsNetwork>();
  container.Bind<AppEventsAnalyticsNetwork>();
  container.BindFactory<AnalyticsNetworks>(GatherNetworks);
}

void GameAnalyticsInstaller(Container& container) {
  BindEvent<SendStartLevelEventCommand, StartLevelEventPayload>(container);
  BindEvent<SendFinishLevelEventCommand, FinishLevelEventPayload>(container);
  container.Bind<GameAnalytics>();
}

void AdsServiceInstaller(Container& container) {
  BindConfig<AdsModuleConfig>(container, "advertising");
  // Carries the two builder functions for the card and the debugger, so the SDK class need not
  // know the screens.
  container.BindValue(HouseAdLooks{BuildHouseAdCard, BuildMediationDebugger});
  // The choice of the mediation SDK: the classes that ask for IAdMediationSdk get this one.
  container.Bind<HouseAdSdk>().AlsoAs<IAdMediationSdk>();

  container.Bind<MediationAdsAdapter>().As<IAdsAdapter>();
  container.Bind<AdapterInitializer>().As<IInitializer>();
  // Transient, so classes that take a helper do not share the state of their retries.
  container.Bind<RetryHelper>().Transient();
  // Two parallel chains are wired here: a loader feeds its kind of ads, and the ads feed their
  // presenter. Both loaders go by IAdsLoader, so without OnlyFor a request for that interface
  // could not tell the interstitial one from the rewarded one.
  container.Bind<InterstitialLoader>().As<IAdsLoader>().OnlyFor<InterstitialAds>();
  container.Bind<RewardedLoader>().As<IAdsLoader>().OnlyFor<RewardedAds>();
  container.Bind<RewardedAds>().As<IRewardedAds>().OnlyFor<RewardedPresenter>();
  container.Bind<InterstitialAds>().As<IAds>().OnlyFor<InterstitialPresenter>();
  container.Bind<InterAnalyticsDataProvider>();
  container.Bind<RewardedAnalyticsDataProvider>();
  container.Bind<InterstitialPresenter>();
  container.Bind<RewardedPresenter>();
  container.Bind<AdsService>().AlsoAs<IAdsService>();
  AdsAnalyticsInstaller(container);
}

void AdsBootstrapInstaller(Container& container) {
  // InstallApplication calls this installer before AdsServiceInstaller. That is fine for bindings,
  // but nothing here may resolve an advertising class during the call.
  container.BindNewComponent<AdsBootstraper>().Eager();
  container.BindTemplate<InterstitialProvider>(BuildInterstitialWarning).Eager();
  container.Bind<AdsExtendedService>().Eager();
}

void GdprModuleInstaller(Container& container) {
  BindConfig<GdprModuleConfig>(container, "consent");
  container.BindTemplate<GdprWindow>(BuildConsentWindow).Eager();
  container.Bind<ConnectionChecker>();
  container.Bind<GdprCountryChecker>();
  // This line and the next pick the Android variants; other classes know only IServicesRunner and
  // GdprFlow.
  container.Bind<AndroidServicesRunner>().As<IServicesRunner>();
  container.Bind<AndroidGdprFlow>().As<GdprFlow>();
  container.Bind<GdprService>();
}

void GdprAttributionInstaller(Container& container) {
  BindConfig<AttributionConfig>(container, "attribution");
  // Eager, so the attribution SDK is made at the start, while the initializer below it is left
  // until it is asked for.
  container.BindNewComponent<LocalAttributionSdk>().As<IAttributionSdk>().Eager();
  container.Bind<AttributionInitializer>();
}

void VibrationControllerInstaller(Container& container) {
  BindConfig<VibrationControllerSettings>(container, "vibration");
  container.Bind<HapticVibrationController>().AlsoAs<IVibrationController>().WithSteps();
}

void CheatsInstaller(Container& container) {
  container.Bind<CheatMenu>();
  container.Bind<CheatController>().WithSteps();
  // The panel is built from a template and made at the start; the menu and its controller above
  // are plain classes without a scene object.
  container.BindTemplate<CheatMenuController>(BuildDebugPanel).Eager();
}

}  // namespace smithereens
