/*
 * Fronts the advertising module and wires a request to its answer. The presenters are set up
 * before the initializer starts the SDK, either through the plain start or through the consent
 * one, which reports the consent state and leaves loading until AcceptGdpr. Both show methods
 * raise their show event and go through one shared routine, which calls the caller back and then
 * raises the matching hide event.
 */
#include "services/ads/ads_service.h"

#include "engine/base/log.h"
#include "services/ads/ads_module_config.h"
#include "services/ads/ads_presenters.h"

namespace smithereens {

AdsService::AdsService(IInitializer& initializer, InterstitialPresenter& interstitial,
                       RewardedPresenter& rewarded, IAdsAdapter& adapter,
                       const AdsModuleConfig& config)
    : _initializer(initializer),
      _interstitial(interstitial),
      _rewarded(rewarded),
      _adapter(adapter),
      _config(config) {}

void AdsService::Initialize() {
  LogInfo("Initialize Ads Service");
  _interstitial.Initialize();
  _rewarded.Initialize();
  _initializer.Initialize();
}

void AdsService::GdprInitialization() {
  LogInfo("Ads Service GDPR initialization!");
  _interstitial.Initialize();
  _rewarded.Initialize();
  // The listener is in place before the call below starts the SDK, so the notification cannot come
  // too early for it.
  Listen(_adapter.OnSdkInitialize, [this](const AdSdkConfiguration& configuration) {
    const ConsentDialogState state = configuration.consentDialogState;
    LogInfo("Consent dialog state : {}", static_cast<int>(state));
    // Any state other than DoesNotApply counts as consent applying to this user.
    OnGdprInitialization(true, state != ConsentDialogState::DoesNotApply);
  });
  _initializer.GdprInitialization();
}

// Raises the initializer's OnInitialize, on which each kind of advertisement makes its first load.
void AdsService::AcceptGdpr() { _initializer.SendNormalInitializationEvent(); }

void AdsService::Dispose() {
  LogInfo("Dispose Ads Service");
  _interstitial.Dispose();
  _rewarded.Dispose();
  _initializer.Dispose();
}

void AdsService::SetHasUserConsent(bool enable) { _adapter.SetHasUserConsent(enable); }

bool AdsService::IsRewardedReady() const { return _rewarded.IsAdsReady(); }

bool AdsService::IsInterReady() const { return _interstitial.IsAdsReady(); }

void AdsService::ShowInterstitial(std::string_view placement, Callback<bool> callback) {
  OnShowInterstitial();
  Show(_interstitial, placement, std::move(callback), OnHideInterstitial);
}

void AdsService::ShowRewarded(std::string_view placement, Callback<bool> callback) {
  OnShowRewarded();
  Show(_rewarded, placement, std::move(callback), OnHideRewarded);
}

void AdsService::Show(BaseAdsPresenter& presenter, std::string_view placement,
                      Callback<bool> callback, const Event<>& onHide) {
  // A caller's error must not cut the SDK's notification short: the next load comes after it.
  const auto answer = [callback = std::move(callback), &onHide](bool result) {
    LoggingErrors([&] { callback(result); });
    onHide();
  };
  // Test mode skips the presenter and answers true within this call. A rewarded request then runs
  // OnShowRewarded, callback(true) and OnHideRewarded before ShowRewarded returns.
  if (_config.testMode) return answer(true);
  presenter.Show(placement, {*this, answer});
}

}  // namespace smithereens
