#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/sdk/analytics_sdks.h"
#include "engine/scene/component.h"

namespace smithereens {

class IAnalyticsNetwork;
class Device;

using AnalyticsNetworks = std::vector<IAnalyticsNetwork*>;

// Hands each event to every analytics network, also before Init.
class AnalyticsService final : public Component {
 public:
  void Construct(const AnalyticsNetworks& networks) { _networks = networks; }
  void OnFocusChanged(bool hasFocus) override;

  // A network that fails to start is logged, and the others still start.
  void Init();
  void Track(std::string_view eventName, const AnalyticsParameters& parameters = {},
             bool sendBuffer = false);

  // Ignored before Init.
  void AdvertiserTrackingEnabled(bool enableTracking);

  static void DebugLog(std::string_view eventName, const AnalyticsParameters& parameters);

 private:
  AnalyticsNetworks _networks;
  bool _initialized = false;
};

namespace NetworkUtil {
// Whether the device reaches any network.
bool HasConnection(const Device& device);
}  // namespace NetworkUtil

namespace CultureInfoSetup {
// Makes numbers and dates read the same on every device.
void Run();
}  // namespace CultureInfoSetup

}  // namespace smithereens
