#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/sdk/analytics_sdks.h"
#include "engine/scene/component.h"

namespace smithereens {

class FileSystem;
struct Folders;

// Events as JSON lines in a file of the data folder's "analytics". They are written in batches: a
// few seconds after the first, at a loss of focus, and at the end. A full file is moved aside, as
// "<name>.1". After a failure, which is logged, the rest of the run's events are dropped.
class EventLog : public Component {
 public:
  static constexpr std::size_t kMaxFileSize = 1u << 20;  // Bytes.
  static constexpr float kBatchTime = 5;                 // Seconds.

  explicit EventLog(std::string fileName);

  void Construct(FileSystem& files, const Folders& folders);
  void OnFocusChanged(bool hasFocus) override;
  void OnDestroy() override { Flush(); }

  void Append(std::string_view event, const AnalyticsParameters& parameters = {});
  void Flush();

 private:
  Task<> FlushLater();
  void WriteBatch();

  std::string _fileName;
  FileSystem* _files = nullptr;
  std::filesystem::path _folder;
  std::string _batch;
  TaskHandle _timer;
  bool _failed = false;
};

// The three stand-ins below send nothing off the machine, and have no use for their keys.

class LocalMetricsSdk final : public EventLog, public IMetricsSdk {
 public:
  LocalMetricsSdk() : EventLog("metrics.jsonl") {}

  void Activate(const std::string&) override { _active = true; }
  void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SendEventsBuffer() override { Flush(); }

 private:
  bool _active = false;
};

class LocalAppEventsSdk final : public EventLog, public IAppEventsSdk {
 public:
  LocalAppEventsSdk() : EventLog("app_events.jsonl") {}

  bool IsInitialized() const override { return _initialized; }
  void Init(Callback<> onComplete) override { Spawn(StartUp(std::move(onComplete))); }
  void ActivateApp() override;
  void LogAppEvent(std::string_view name, const AnalyticsParameters& parameters) override;
  void SetDataProcessingOptions(const std::vector<std::string>& options) override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;

 private:
  Task<> StartUp(Callback<> onComplete);

  std::vector<std::string> _dataProcessingOptions;
  bool _initialized = false;
};

class LocalAttributionSdk final : public EventLog, public IAttributionSdk {
 public:
  LocalAttributionSdk() : EventLog("attribution.jsonl") {}

  void StartSdk(const AttributionOptions& options) override;
};

}  // namespace smithereens
