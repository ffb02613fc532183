/*
 * Stands between the SDK and the rest of the module. The adapter passes SDK events on as its own,
 * split by advertisement kind, and sends load and show requests the other way with the matching
 * format. The initializer starts the adapter and turns its ready event into the signal to load.
 */
#include "services/ads/mediation/ads_adapter.h"

#include "engine/base/log.h"
#include "services/ads/ads_module_config.h"

namespace smithereens {

void MediationAdsAdapter::Initialize() {
  LogInfo("Initialize Ads Adapter");
  // Relays are connected before the SDK starts, so an early notification is not lost.
  RelayNotifications();
  _sdk.SetSdkKey(_config.AdapterSdkKey);
  _sdk.InitializeSdk();
}

void MediationAdsAdapter::RelayNotifications() {
  _relays.Add(_sdk.OnSdkInitialized, [this](const AdSdkConfiguration& configuration) {
    // The age flag is set before the event goes on, since listeners may request the first load
    // from within it.
    _sdk.SetIsAgeRestrictedUser(false);
    OnSdkInitialize(configuration);
  });

  _relays.Relay(_sdk.interstitial.OnLoaded, OnInterstitialLoaded);
  _relays.Relay(_sdk.interstitial.OnLoadFailed, OnInterstitialLoadFailed);
  _relays.Relay(_sdk.interstitial.OnDisplayFailed, OnInterstitialAdFailedToDisplay);
  _relays.Relay(_sdk.interstitial.OnHidden, OnInterstitialHidden);
  _relays.Relay(_sdk.interstitial.OnDisplayed, OnInterstitialDisplayed);
  _relays.Relay(_sdk.interstitial.OnClicked, OnInterstitialClicked);

  _relays.Relay(_sdk.rewarded.OnLoaded, OnRewardedAdLoaded);
  _relays.Relay(_sdk.rewarded.OnLoadFailed, OnRewardedAdLoadFailed);
  _relays.Relay(_sdk.rewarded.OnDisplayFailed, OnRewardedAdFailedToDisplay);
  _relays.Relay(_sdk.rewarded.OnDisplayed, OnRewardedAdDisplayed);
  _relays.Relay(_sdk.rewarded.OnClicked, OnRewardedAdClicked);
  _relays.Relay(_sdk.rewarded.OnHidden, OnRewardedAdHidden);
  _relays.Relay(_sdk.rewarded.OnReceivedReward, OnRewardedAdReceivedReward);
}

void MediationAdsAdapter::LoadInterstitial(const std::string& adUnitId) {
  _sdk.Load(AdFormat::Interstitial, adUnitId);
}

void MediationAdsAdapter::LoadRewarded(const std::string& adUnitId) {
  _sdk.Load(AdFormat::Rewarded, adUnitId);
}

void MediationAdsAdapter::ShowInterstitial(const std::string& adUnitId) {
  _sdk.Show(AdFormat::Interstitial, adUnitId);
}

void MediationAdsAdapter::ShowRewarded(const std::string& adUnitId) {
  _sdk.Show(AdFormat::Rewarded, adUnitId);
}

void AdapterInitializer::Initialize() {
  // Subscribing here is what makes loading automatic. GdprInitialization starts the adapter
  // without this subscription, so OnInitialize then waits for SendNormalInitializationEvent.
  _sdkReady = _adapter.OnSdkInitialize.Subscribe([this](const AdSdkConfiguration&) {
    LogInfo("Ads sdk is initialized!!!");
    OnInitialize();
  });
  _adapter.Initialize();
}

}  // namespace smithereens
