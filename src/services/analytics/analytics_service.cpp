/*
 * Spreads calls over all the networks it was given, in their order. Init opens the way for focus
 * changes and the tracking choice, which are ignored until then, while events go through at any
 * time.
 */
#include "services/analytics/analytics_service.h"

#include <locale>

#include "engine/base/log.h"
#include "engine/platform/device/device.h"
#include "services/analytics/analytics_networks.h"

namespace smithereens {

void AnalyticsService::Init() {
  LogInfo("Initialize AnalyticsService.");
  for (IAnalyticsNetwork* network : _networks) {
    try {
      network->Init();
    } catch (const std::exception& error) {
      LogError("Initialization failed for network: {} \n with exception {}", network->Name(),
               error.what());
    }
  }
  // Set even when a network failed to start, so the failed one still receives later calls.
  _initialized = true;
}

void AnalyticsService::Track(std::string_view eventName, const AnalyticsParameters& parameters,
                             bool sendBuffer) {
  for (IAnalyticsNetwork* network : _networks) network->Track(eventName, parameters, sendBuffer);
}

void AnalyticsService::OnFocusChanged(bool hasFocus) {
  if (!_initialized) return;
  // Losing focus counts as a pause, hence the negation.
  for (IAnalyticsNetwork* network : _networks) network->OnApplicationPause(!hasFocus);
}

void AnalyticsService::AdvertiserTrackingEnabled(bool enableTracking) {
  if (!_initialized) return;
  for (IAnalyticsNetwork* network : _networks) network->AdvertiserTrackingEnabled(enableTracking);
}

void AnalyticsService::DebugLog(std::string_view eventName, const AnalyticsParameters& parameters) {
  const auto format = [](const auto& value) { return fmt::format("{}", value); };
  std::string listed;
  // Each value is a variant, formatted by whichever type it holds: a parameter level of 3 is
  // listed as "level : 3 ;".
  for (const auto& [name, value] : parameters) {
    listed += fmt::format("{} : {} ;", name, std::visit(format, value));
  }
  LogInfo("DEBUG_ANALYTICS_LOG: {} : {}", eventName, listed);
}

bool NetworkUtil::HasConnection(const Device& device) { return device.IsNetworkReachable(); }

// The classic locale writes 1.5 with a point whatever the device's language. Streams created
// earlier keep their own locale, so this belongs at startup.
void CultureInfoSetup::Run() { std::locale::global(std::locale::classic()); }

}  // namespace smithereens
