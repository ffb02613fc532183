/*
 * Decides when an interstitial may come and plays a warning before asking for it. The earliest
 * time is set at the start, moved on by time spent out of focus, and set anew by ResetInterTime; a
 * finished warning raises StartInterRequest.
 */
#include "services/ads/interstitial_provider.h"

#include "core/helpers/saturate.h"
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "services/ads/ads_module_config.h"

namespace smithereens {

void InterstitialProvider::Start() {
  _nextInterTime = SaturatedSum(Now(), _adsConfig->timeBeforeFirstInterstitial);
}

void InterstitialProvider::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) {
    _lostFocusTime = Now();
  } else if (_lostFocusTime) {
    // Losing focus at 40 and regaining it at 70 moves a next time of 100 to 130.
    _nextInterTime = SaturatedSum(_nextInterTime, Now() - *_lostFocusTime);
    _lostFocusTime.reset();
  }
}

void InterstitialProvider::ShowInterstitialWithPromo(std::string_view placement,
                                                     Callback<bool> callback) {
  if (!CanShowInterstitial()) return;
  _warning = StartRoutine(Warn({std::string(placement), std::move(callback)}));
}

void InterstitialProvider::InterruptInterstitial() {
  if (!_warning.IsRunning()) return;
  _warning.Stop();
  adsInAnimator->SetTrigger("Idle");
}

void InterstitialProvider::ResetInterTime() {
  // The cast drops the fraction: at 100, with a 3.5 second animation and 60 between, the next time
  // is 163.
  _nextInterTime = SaturatedSum(Now() + static_cast<int>(animationDuration),
                                _adsConfig->timeBetweenInterstitials);
}

bool InterstitialProvider::CanShowInterstitial() const {
  return Now() > _nextInterTime && !_warning.IsRunning();
}

Task<> InterstitialProvider::Warn(InterstitialRequestData request) {
  adsInAnimator->SetTrigger("Play");
  co_await Delay(animationDuration);
  // The handle is cleared first, so handlers of the event no longer find a warning to interrupt.
  _warning = {};
  StartInterRequest(request);
}

int InterstitialProvider::Now() const { return SaturatedCount(GetWorld().GetClock().Uptime()); }

}  // namespace smithereens
