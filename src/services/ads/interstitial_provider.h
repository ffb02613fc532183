#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace smithereens {

class Animator;
struct AdsModuleConfig;

struct InterstitialRequestData {
  std::string placement;
  Callback<bool> callback;
};

// Keeps interstitials apart, counting only time spent in the game, and warns before each.
class InterstitialProvider final : public Component {
 public:
  void Construct(const AdsModuleConfig& adsConfig) { _adsConfig = &adsConfig; }
  void Start() override;
  void OnFocusChanged(bool hasFocus) override;

  // Starts the warning if it can, and otherwise drops the request.
  void ShowInterstitialWithPromo(std::string_view placement, Callback<bool> callback);
  void InterruptInterstitial();
  void ResetInterTime();
  bool CanShowInterstitial() const;

  Event<const InterstitialRequestData&> StartInterRequest;  // When a warning has ended.

  Ref<Animator> adsInAnimator;     // Takes the triggers "Play" and "Idle".
  float animationDuration = 3.5f;  // Seconds.

 private:
  Task<> Warn(InterstitialRequestData request);
  // Whole seconds of the clock that never goes back, since the player may set the other.
  int Now() const;

  const AdsModuleConfig* _adsConfig = nullptr;
  int _nextInterTime = 0;  // As Now gives them, like the next.
  std::optional<int> _lostFocusTime;
  TaskHandle _warning;
};

}  // namespace smithereens
