/*
 * Vibrates on collisions, once if so configured, and keeps the puppet's hit count.
 */
#include "weapons/effects/reward_effects.h"

#include "core/helpers/saturate.h"

namespace smithereens {

void VibrateAfterCollision::AfterCollision(const Collision&) {
  if (_spent) return;
  vibration->Vibrate();
  _spent = onlyOnce;
  if (_spent) Destroy();
}

void PuppetHitListener::SetCount(int value) {
  // Stored before the event is raised, so a listener that calls Count gets the new value.
  _count = SaturatedCount(value);
  OnPuppetHit(_count);
}

void PuppetHitListener::AddCount(int value) { SetCount(SaturatedSum(_count, value)); }

}  // namespace smithereens
