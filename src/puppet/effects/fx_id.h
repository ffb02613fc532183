/*
 * Gives each effect an explicit number, so that entries can be added or reordered without changing
 * the others' values.
 */
#pragma once

namespace smithereens {

// The pooled particle effects.
enum class FxId {
  BloodDefault = 0,
  GrenadeExplosion = 1,
  GrenadeLauncherExplosion = 2,
  BulletExplosion = 3,
  Respawn = 4,
  Gold = 6,
  BloodExplosionDefault = 11,
  EnvironmentHit = 15,
  BloodFreddy = 16,
  BloodExplosionFreddy = 17,
  Confetti = 18,
  Shock = 19,
  BloodPool = 20,
  ConfettiGold = 21,
};

}  // namespace smithereens
