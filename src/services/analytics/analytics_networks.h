#pragma once

#include <string>
#include <vector>

#include "engine/base/owner.h"
#include "engine/platform/sdk/analytics_sdks.h"

namespace smithereens {

class ConfigNode;
class Scheduler;

struct AnalyticsConfig {
  void Read(const ConfigNode& node);

  bool metricsEventTrackingEnabled = true;
  bool appEventsTrackingEnabled = false;
  std::string metricsApiKey;
};

// One analytics SDK, as the service sees it.
class IAnalyticsNetwork {
 public:
  virtual ~IAnalyticsNetwork() = default;

  virtual std::string_view Name() const = 0;
  virtual void Init() = 0;

  // `sendBuffer` asks for what has been batched to go out now.
  virtual void Track(std::string_view eventName, const AnalyticsParameters& parameters,
                     bool sendBuffer) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;
  virtual void AdvertiserTrackingEnabled(bool enabled) = 0;
};

// Its SDK runs from the moment it is bound, and follows the application by itself.
class MetricsAnalyticsNetwork final : public IAnalyticsNetwork {
 public:
  MetricsAnalyticsNetwork(const AnalyticsConfig& config, IMetricsSdk& sdk)
      : _config(config), _sdk(sdk) {}

  std::string_view Name() const override { return "MetricsAnalyticsNetwork"; }
  void Init() override;
  void Track(std::string_view eventName, const AnalyticsParameters& parameters,
             bool sendBuffer) override;
  void OnApplicationPause(bool) override {}
  void AdvertiserTrackingEnabled(bool) override {}

 private:
  const AnalyticsConfig& _config;
  IMetricsSdk& _sdk;
};

struct HolderItem {
  std::string EventName;
  AnalyticsParameters Parameters;
};

// Events that wait for an SDK to start.
class EventBuffer {
 public:
  void Add(std::string_view eventName, const AnalyticsParameters& parameters);
  void ClearBuffer() { _buffer.clear(); }
  const std::vector<HolderItem>& Buffer() const { return _buffer; }

 private:
  std::vector<HolderItem> _buffer;
};

namespace EventFlusher {
// Replays the events in order and empties the buffer. The network must not buffer them again.
void FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network);
}  // namespace EventFlusher

// Its SDK takes a while to start, so early events are held back until it has.
class AppEventsAnalyticsNetwork final : public Owner, public IAnalyticsNetwork {
 public:
  AppEventsAnalyticsNetwork(const AnalyticsConfig& config, IAppEventsSdk& sdk, Scheduler& scheduler)
      : _config(config), _sdk(sdk), _scheduler(scheduler) {}

  std::string_view Name() const override { return "AppEventsAnalyticsNetwork"; }
  void Init() override;
  void Track(std::string_view eventName, const AnalyticsParameters& parameters,
             bool sendBuffer) override;
  void OnApplicationPause(bool isPaused) override;
  void AdvertiserTrackingEnabled(bool enabled) override;

 private:
  void Activate();
  void OnSdkStarted();
  Task<> SetTrackingOnceStarted(bool enabled);

  const AnalyticsConfig& _config;
  IAppEventsSdk& _sdk;
  Scheduler& _scheduler;
  EventBuffer _buffer;
};

}  // namespace smithereens
