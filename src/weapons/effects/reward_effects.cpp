#include "weapons/effects/reward_effects.h"

#include <algorithm>
#include <limits>

namespace smithereens {

void VibrateAfterCollision::AfterCollision(const Collision&) {
  if (_spent) return;
  payer->Vibrate();
  _spent = onlyOnce;
  if (_spent) Destroy();
}

void VibrateWhileCollision::WhileCollision(const Collision&) {
  _time -= DeltaTime();
  if (!NeedVibration()) return;
  payer->Vibrate();
  _time = cooldown;
}

void PuppetHitListener::SetCount(int value) {
  _count = std::max(0, value);
  OnPuppetHit(_count);
}

void PuppetHitListener::AddCount(int value) {
  SetCount(_count + std::min(value, std::numeric_limits<int>::max() - _count));
}

}  // namespace smithereens
