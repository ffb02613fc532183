#pragma once

#include "engine/base/owner.h"
#include "services/ads/mediation/ads_adapter.h"

namespace smithereens {

class Scheduler;

// The wait before another attempt, which doubles with each failure up to 64 ms.
class RetryHelper {
 public:
  void UpRetryCounter();
  void ResetRetryCounter() { _retryAttempt = 0; }
  int GetRetryDelayInMillis() const { return 1 << _retryAttempt; }

 private:
  int _retryAttempt = 0;
};

// Gets one advertisement of its unit loaded, however many attempts that takes.
class IAdsLoader : public IInitializable, public IDisposable {
 public:
  virtual bool HasAds() const = 0;
  virtual void Load() = 0;
};

// The retrying that the two loaders share.
class BaseAdsLoader : public Owner, public IAdsLoader {
 public:
  BaseAdsLoader(IAdsAdapter& adapter, RetryHelper& retry, const AdsModuleConfig& config,
                Scheduler& scheduler)
      : _adapter(adapter), _config(config), _retry(retry), _scheduler(scheduler) {}

  void Dispose() override;
  bool HasAds() const override { return _hasAds; }
  void Load() override;

 protected:
  virtual void RequestLoad() = 0;
  void MarkLoaded();
  void MarkFailed();

  IAdsAdapter& _adapter;
  const AdsModuleConfig& _config;
  SubscriptionGroup _notifications;

 private:
  Task<> LoadAfter(int milliseconds);

  RetryHelper& _retry;
  Scheduler& _scheduler;
  TaskHandle _nextAttempt;
  bool _hasAds = false;
};

class InterstitialLoader final : public BaseAdsLoader {
 public:
  using BaseAdsLoader::BaseAdsLoader;
  void Initialize() override;

 private:
  void RequestLoad() override;
};

class RewardedLoader final : public BaseAdsLoader {
 public:
  using BaseAdsLoader::BaseAdsLoader;
  void Initialize() override;

 private:
  void RequestLoad() override;
};

}  // namespace smithereens
