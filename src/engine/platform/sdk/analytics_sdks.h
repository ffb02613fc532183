#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/event.h"

// Where the vendors' analytics and attribution SDKs go.
namespace smithereens {

using AnalyticsValue = std::variant<int, bool, float, std::string>;

// Names and values, in the order in which they are reported.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// Takes events from the moment it is activated.
class IMetricsSdk {
 public:
  virtual ~IMetricsSdk() = default;

  virtual void Activate(const std::string& apiKey) = 0;
  virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SendEventsBuffer() = 0;
};

// Takes nothing until it has finished starting.
class IAppEventsSdk {
 public:
  virtual ~IAppEventsSdk() = default;

  virtual bool IsInitialized() const = 0;

  // Calls back later, whether or not it succeeded.
  virtual void Init(Callback<> onComplete) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
  virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

struct AttributionOptions {
  std::string developerKey;
  std::string androidAppId;
  std::string iosAppId;
  bool debug = false;
  bool getConversionData = false;
};

// Reports each launch, so that an installation can be traced to its campaign.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void StartSdk(const AttributionOptions& options) = 0;
};

}  // namespace smithereens
