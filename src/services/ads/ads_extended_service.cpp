/*
 * Routes the game's requests for advertisements. An interstitial goes to the provider first and
 * reaches the advertising service only when the provider raises StartInterRequest, whereas a
 * rewarded one goes straight there. Both paths call ResetInterTime just before the service is
 * asked to show.
 */
#include "services/ads/ads_extended_service.h"

#include "engine/base/scheduler.h"
#include "services/ads/ads_service.h"
#include "services/ads/interstitial_provider.h"

namespace smithereens {

AdsExtendedService::AdsExtendedService(IAdsService& ads, InterstitialProvider& provider,
                                       Scheduler& scheduler)
    : _ads(ads), _provider(provider), _scheduler(scheduler) {
  Listen(provider.StartInterRequest, [this](const InterstitialRequestData& request) {
    _provider.ResetInterTime();
    _ads.ShowInterstitial(request.placement, request.callback);
  });
}

void AdsExtendedService::ShowInterstitial(std::string_view placement, Callback<bool> callback) {
  _provider.ShowInterstitialWithPromo(placement, std::move(callback));
}

void AdsExtendedService::ShowInterstitial(float delay, std::string_view placement,
                                          Callback<bool> callback) {
  // The placement is copied into a string because the caller's text may be gone once the delay is
  // over.
  Spawn(ShowInterstitialAfter(delay, std::string(placement), std::move(callback)));
}

// Parameters are taken by value so that they live in the coroutine's frame across the wait.
Task<> AdsExtendedService::ShowInterstitialAfter(float delay, std::string placement,
                                                 Callback<bool> callback) {
  co_await _scheduler.Delay(delay);
  ShowInterstitial(placement, std::move(callback));
}

void AdsExtendedService::ShowRewarded(std::string_view placement, Callback<bool> callback) {
  _provider.ResetInterTime();
  _ads.ShowRewarded(placement, std::move(callback));
}

void AdsExtendedService::InterruptInterstitial() { _provider.InterruptInterstitial(); }

}  // namespace smithereens
