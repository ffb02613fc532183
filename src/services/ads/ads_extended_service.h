#pragma once

#include <string>
#include <string_view>

#include "engine/base/owner.h"

namespace smithereens {

class IAdsService;
class InterstitialProvider;
class Scheduler;

// The game's one way to advertisements. A callback whose owner has gone by then is dropped:
//
//   _ads->ShowRewarded(placement, {*this, [this](bool earned) { ... }});
class AdsExtendedService final : public Owner {
 public:
  AdsExtendedService(IAdsService& ads, InterstitialProvider& provider, Scheduler& scheduler);

  // Warns the player, then shows. A request that comes too soon, or is interrupted, gets no answer.
  void ShowInterstitial(std::string_view placement, Callback<bool> callback = {});

  // The same after `delay` seconds of frame time.
  void ShowInterstitial(float delay, std::string_view placement, Callback<bool> callback = {});

  // Answers once, perhaps before it returns: true when the reward was earned.
  void ShowRewarded(std::string_view placement, Callback<bool> callback);

  // Calls off an interstitial whose warning is playing.
  void InterruptInterstitial();

 private:
  Task<> ShowInterstitialAfter(float delay, std::string placement, Callback<bool> callback);

  IAdsService& _ads;
  InterstitialProvider& _provider;
  Scheduler& _scheduler;
};

}  // namespace smithereens
