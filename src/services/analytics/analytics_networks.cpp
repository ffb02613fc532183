/*
 * Adapts two analytics SDKs to one network interface, each with its own switch in the
 * configuration. The metrics network reports straight away. The app-events network buffers what it
 * is given until its SDK has started, then activates the application and replays the buffer
 * through its own Track.
 */
#include "services/analytics/analytics_networks.h"

#include "core/config/config_node.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"

namespace smithereens {
namespace {

void LogInit(const IAnalyticsNetwork& network) {
  LogInfo("Initialize Analytics Network: {}", network.Name());
}

}  // namespace

void AnalyticsConfig::Read(const ConfigNode& node) {
  node.Read("metricsEventTrackingEnabled", metricsEventTrackingEnabled);
  node.Read("appEventsTrackingEnabled", appEventsTrackingEnabled);
  node.Read("metricsApiKey", metricsApiKey);
}

void MetricsAnalyticsNetwork::Init() { LogInit(*this); }

void MetricsAnalyticsNetwork::Track(std::string_view eventName,
                                    const AnalyticsParameters& parameters, bool sendBuffer) {
  if (!_config.metricsEventTrackingEnabled) return;
  _sdk.ReportEvent(eventName, parameters);
  if (sendBuffer) _sdk.SendEventsBuffer();
}

void EventBuffer::Add(std::string_view eventName, const AnalyticsParameters& parameters) {
  _buffer.push_back({std::string(eventName), parameters});
}

void EventFlusher::FlushEvents(EventBuffer& buffer, IAnalyticsNetwork& network) {
  for (const HolderItem& item : buffer.Buffer()) {
    network.Track(item.EventName, item.Parameters, false);
  }
  buffer.ClearBuffer();
}

void AppEventsAnalyticsNetwork::Init() {
  LogInit(*this);
  Activate();
}

void AppEventsAnalyticsNetwork::Track(std::string_view eventName,
                                      const AnalyticsParameters& parameters, bool) {
  // With tracking off the event is dropped here and never reaches the buffer. Replayed events pass
  // this check again.
  if (!_config.appEventsTrackingEnabled) return;
  if (_sdk.IsInitialized()) {
    _sdk.LogAppEvent(eventName, parameters);
  } else {
    _buffer.Add(eventName, parameters);
  }
}

void AppEventsAnalyticsNetwork::OnApplicationPause(bool isPaused) {
  // Coming back from a pause activates again, which also retries an SDK start that failed earlier.
  if (!isPaused) Activate();
}

void AppEventsAnalyticsNetwork::AdvertiserTrackingEnabled(bool enabled) {
  Spawn(SetTrackingOnceStarted(enabled));
}

void AppEventsAnalyticsNetwork::Activate() {
  // Errors are caught and logged here, so a failing SDK does not disturb whoever reported the
  // resume.
  LoggingErrors([this] {
    if (_sdk.IsInitialized()) return OnSdkStarted();
    LogInfo("Calling the app-events SDK's initialization");
    _sdk.Init({*this, [this] { OnSdkStarted(); }});
  });
}

void AppEventsAnalyticsNetwork::OnSdkStarted() {
  // A failed start leaves the buffer untouched, so its events wait for a later activation.
  if (!_sdk.IsInitialized()) return LogError("The app-events SDK's initialization failed");
  _sdk.ActivateApp();
  LogInfo("Disable LUD state");
  _sdk.SetDataProcessingOptions({});
  // This must come after the check above: with the SDK not started, Track would add to the very
  // buffer being looped over.
  EventFlusher::FlushEvents(_buffer, *this);
}

// Looks once per frame, so a choice made before the SDK has started is applied when it has.
Task<> AppEventsAnalyticsNetwork::SetTrackingOnceStarted(bool enabled) {
  while (!_sdk.IsInitialized()) co_await _scheduler.NextFrame();
  _sdk.SetAdvertiserTrackingEnabled(enabled);
}

}  // namespace smithereens
