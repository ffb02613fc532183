/*
 * Starts analytics, advertising and attribution in the order each platform needs, and reads the
 * attribution settings. Android starts all three at once and ignores the force flag; iOS chooses
 * how to start advertising and delays attribution.
 */
#include "services/consent/services_runner.h"

#include "core/config/config_node.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "services/ads/ads_service.h"
#include "services/analytics/analytics_service.h"

namespace smithereens {
namespace {

template <class Runner>
void LogRun(bool afterGdprWindow) {
  LogInfo("Run {}; after GDPR Window : {}", TypeOf<Runner>()->name, afterGdprWindow);
}

}  // namespace

void AttributionConfig::Read(const ConfigNode& node) {
  node.Read("developerKey", developerKey);
  node.Read("androidAppId", androidAppId);
  node.Read("iosAppId", iosAppId);
  node.Read("debug", debug);
  node.Read("getConversionData", getConversionData);
}

void AndroidServicesRunner::Run(bool afterGdprWindow, bool) {
  LogRun<AndroidServicesRunner>(afterGdprWindow);
  _analytics.Init();
  _ads.Initialize();
  _attribution.Initialize();
}

void IosServicesRunner::Run(bool afterGdprWindow, bool forceAdsInitialization) {
  LogRun<IosServicesRunner>(afterGdprWindow);
  LogInfo("Force ads service initialization : {}", forceAdsInitialization);
  _analytics.Init();
  // Reached only after the player accepted in the window, and done before advertising goes on
  // below, so the consent is already set by then.
  if (afterGdprWindow) {
    _analytics.AdvertiserTrackingEnabled(true);
    _ads.SetHasUserConsent(true);
  }
  // From the iOS flow, false and true calls Initialize, as consent was settled earlier. True and
  // false, or false twice, calls AcceptGdpr, since the SDK is already waiting.
  if (forceAdsInitialization && !afterGdprWindow) {
    _ads.Initialize();
  } else {
    _ads.AcceptGdpr();
  }
  // Run returns without waiting for attribution.
  Spawn(StartAttributionLater());
}

Task<> IosServicesRunner::StartAttributionLater() {
  LogInfo("Start Delay!");
  // Used only to log the time really waited.
  const double start = _world.GetClock().Uptime();
  co_await _world.GetScheduler().WallDelay(1);
  LogInfo("Waited {} s", static_cast<int>(_world.GetClock().Uptime() - start));
  _attribution.Initialize();
}

void AdsBootstraper::OnDestroy() { _adsService->Dispose(); }

}  // namespace smithereens
