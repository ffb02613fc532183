#pragma once

#include <vector>

#include "engine/base/subscription_group.h"
#include "engine/inject/steps.h"
#include "engine/platform/sdk/ad_mediation_sdk.h"

namespace smithereens {

struct AdsModuleConfig;

// All that the advertising module sees of the SDK. Like the rest of the module, it is started and
// stopped by its owner and not by the container.
class IAdsAdapter : public IInitializable, public IDisposable {
 public:
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual void LoadRewarded(const std::string& adUnitId) = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;
  virtual void ShowRewarded(const std::string& adUnitId) = 0;
  virtual void SetHasUserConsent(bool enable) = 0;

  Event<const AdSdkConfiguration&> OnSdkInitialize;

  AdEvent OnInterstitialLoaded;
  AdLoadFailedEvent OnInterstitialLoadFailed;
  AdDisplayFailedEvent OnInterstitialAdFailedToDisplay;
  AdEvent OnInterstitialHidden;
  AdEvent OnInterstitialDisplayed;
  AdEvent OnInterstitialClicked;

  AdEvent OnRewardedAdLoaded;
  AdLoadFailedEvent OnRewardedAdLoadFailed;
  AdDisplayFailedEvent OnRewardedAdFailedToDisplay;
  AdEvent OnRewardedAdDisplayed;
  AdEvent OnRewardedAdClicked;
  AdEvent OnRewardedAdHidden;
  AdRewardEvent OnRewardedAdReceivedReward;
};

class MediationAdsAdapter final : public IAdsAdapter {
 public:
  MediationAdsAdapter(const AdsModuleConfig& config, IAdMediationSdk& sdk)
      : _config(config), _sdk(sdk) {}

  void Initialize() override;
  void Dispose() override { _relays.Clear(); }

  void LoadInterstitial(const std::string& adUnitId) override;
  void LoadRewarded(const std::string& adUnitId) override;
  void ShowInterstitial(const std::string& adUnitId) override;
  void ShowRewarded(const std::string& adUnitId) override;
  void SetHasUserConsent(bool enable) override { _sdk.SetHasUserConsent(enable); }

 private:
  void RelayNotifications();

  const AdsModuleConfig& _config;
  IAdMediationSdk& _sdk;
  SubscriptionGroup _relays;
};

// Starts the adapter and says when loading may begin: after Initialize, as soon as the SDK is
// ready; after GdprInitialization, only when told to.
class IInitializer : public IInitializable, public IDisposable {
 public:
  virtual void GdprInitialization() = 0;
  virtual void SendNormalInitializationEvent() = 0;

  Event<> OnInitialize;
};

class AdapterInitializer final : public IInitializer {
 public:
  explicit AdapterInitializer(IAdsAdapter& adapter) : _adapter(adapter) {}

  void Initialize() override;
  void Dispose() override { _sdkReady.Reset(); }
  void GdprInitialization() override { _adapter.Initialize(); }
  void SendNormalInitializationEvent() override { OnInitialize(); }

 private:
  IAdsAdapter& _adapter;
  Subscription _sdkReady;
};

}  // namespace smithereens
