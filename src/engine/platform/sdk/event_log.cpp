/*
 * Turns events into JSON lines, gathers them in memory and appends them to a file in batches.
 * Append adds a line and starts a timer task unless one is running; the timer, a loss of focus or
 * the component's end calls Flush, which passes the batch to WriteBatch and empties it whether or
 * not the write succeeded. The SDK classes feed the same Append, and two of them drop events until
 * they are activated or started.
 */
#include "engine/platform/sdk/event_log.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/storage/file_system.h"
#include "engine/platform/storage/folders.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

std::string JsonLine(UtcTime time, std::string_view event, const AnalyticsParameters& parameters) {
  using Json = nlohmann::ordered_json;
  Json line = {{"time", std::chrono::system_clock::to_time_t(time)},
               {"event", event},
               {"parameters", Json::object()}};
  // Parameters become keys of one object, so if a name comes twice the later value replaces the
  // earlier.
  for (const auto& [name, value] : parameters) {
    line["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  // An indent of -1 keeps the event on a single line, and invalid UTF-8 is replaced where the
  // default handler would throw.
  return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

EventLog::EventLog(std::string fileName) : _fileName(std::move(fileName)) {
  InjectThrough<EventLog>();
}

void EventLog::Construct(FileSystem& files, const Folders& folders) {
  _files = &files;
  _folder = folders.data / "analytics";
}

void EventLog::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) Flush();
}

void EventLog::Append(std::string_view event, const AnalyticsParameters& parameters) {
  if (_failed) return;
  _batch += JsonLine(GetWorld().GetClock().Now(), event, parameters);
  // Later events do not restart the timer: with events at 0 and 3 seconds, both are written at
  // about 5.
  if (!_timer.IsRunning()) _timer = Spawn(FlushLater());
}

Task<> EventLog::FlushLater() {
  co_await Delay(kBatchTime);
  Flush();
}

void EventLog::Flush() {
  if (_batch.empty()) return;
  try {
    WriteBatch();
  } catch (const std::exception& error) {
    LogError("No more events go to {}: {}", _fileName, error.what());
    _failed = true;
  }
  _batch.clear();
}

// Anything but a file in the way, such as a link, is set aside and a new file begun.
void EventLog::WriteBatch() {
  const std::filesystem::path file = _folder / _fileName;
  _files->MakeFolder(_folder);
  _files->MakeWayForFile(file);
  const std::optional<FileEntry> existing = _files->Find(file);
  // The size is checked before writing, so a file of 1,048,000 bytes and a batch of 1,000 move the
  // old file aside, as 1,049,000 exceeds 1,048,576. A batch is never split between two files.
  if (existing && existing->size + _batch.size() > kMaxFileSize) {
    const std::filesystem::path full = _folder / (_fileName + ".1");
    _files->MakeWayForFile(full);
    _files->Rename(file, full);
  }
  _files->Append(file, _batch);
}

void LocalMetricsSdk::ReportEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (_active) Append(name, parameters);
}

Task<> LocalAppEventsSdk::StartUp(Callback<> onComplete) {
  constexpr float kStartUpTime = 0.2f;  // Seconds.
  co_await Delay(kStartUpTime);
  // Set before the callback, so that events logged from inside it are accepted.
  _initialized = true;
  onComplete();
}

void LocalAppEventsSdk::ActivateApp() { LogAppEvent("activate_app", {}); }

void LocalAppEventsSdk::LogAppEvent(std::string_view name, const AnalyticsParameters& parameters) {
  if (_initialized) Append(name, parameters);
}

void LocalAppEventsSdk::SetDataProcessingOptions(const std::vector<std::string>& options) {
  if (options == _dataProcessingOptions) return;
  _dataProcessingOptions = options;
  // A value cannot hold a list, so the options a and b are logged as the one string "a,b".
  LogAppEvent("data_processing", {{"options", fmt::format("{}", fmt::join(options, ","))}});
}

void LocalAppEventsSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  LogAppEvent("advertiser_tracking", {{"enabled", enabled}});
}

void LocalAttributionSdk::StartSdk(const AttributionOptions& options) {
  LogInfo("Start attribution");
  if (options.debug) LogInfo("Attribution is kept in analytics/attribution.jsonl");
  Append("launch",
         {{"app_id", options.androidAppId}, {"conversion_data", options.getConversionData}});
}

}  // namespace smithereens
