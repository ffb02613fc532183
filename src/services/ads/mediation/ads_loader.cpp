/*
 * Keeps one advertisement loaded per unit by reacting to the adapter's results. Load clears the
 * ready flag and sends a request; success sets the flag and resets the retry counter, while
 * failure schedules another Load after a growing delay.
 */
#include "services/ads/mediation/ads_loader.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "services/ads/ads_module_config.h"

namespace smithereens {

void RetryHelper::UpRetryCounter() {
  // The delay is 1 shifted left by the counter: 2 after the first failure, 8 after the third, and
  // 64 from the sixth on. The cap also keeps the shift within the range of int.
  constexpr int kLastDoubling = 6;
  _retryAttempt = std::min(_retryAttempt + 1, kLastDoubling);
}

void BaseAdsLoader::Dispose() {
  _notifications.Clear();
  _nextAttempt.Stop();
}

void BaseAdsLoader::Load() {
  _hasAds = false;
  RequestLoad();
}

void BaseAdsLoader::MarkLoaded() {
  _hasAds = true;
  _retry.ResetRetryCounter();
}

void BaseAdsLoader::MarkFailed() {
  _hasAds = false;
  _retry.UpRetryCounter();
  // Stopping the earlier wait leaves at most one retry pending, even if failures come close
  // together.
  _nextAttempt.Stop();
  _nextAttempt = Spawn(LoadAfter(_retry.GetRetryDelayInMillis()));
}

Task<> BaseAdsLoader::LoadAfter(int milliseconds) {
  // Dividing by 1000.0 keeps the fraction: 64 becomes 0.064, where integer division would give 0
  // and no wait.
  co_await _scheduler.WallDelay(milliseconds / 1000.0);
  Load();
}

void InterstitialLoader::Initialize() {
  _notifications.Add(_adapter.OnInterstitialLoaded, [this](const std::string& unit, const AdInfo&) {
    LogInfo("Inter is loaded by : {}", unit);
    MarkLoaded();
  });
  _notifications.Add(_adapter.OnInterstitialLoadFailed,
                     [this](const std::string& unit, const AdErrorInfo& error) {
                       LogError("Failed inter loading by:{}, with errorCode:{}", unit, error.code);
                       MarkFailed();
                     });
}

void InterstitialLoader::RequestLoad() {
  LogInfo("Start loading Interstitial");
  _adapter.LoadInterstitial(_config.InterAdUnit());
}

void RewardedLoader::Initialize() {
  _notifications.Add(_adapter.OnRewardedAdLoaded, [this](auto&...) { MarkLoaded(); });
  _notifications.Add(_adapter.OnRewardedAdLoadFailed,
                     [this](const std::string& unit, const AdErrorInfo& error) {
                       LogError("Failed Load Rewarded by : {} with error : {}", unit, error.code);
                       MarkFailed();
                     });
}

void RewardedLoader::RequestLoad() { _adapter.LoadRewarded(_config.RewardedAdUnit()); }

}  // namespace smithereens
