/*
 * Plays a particle where damage landed, swings an object on a sine wave, and tweens a new object
 * up to its authored size.
 */
#include "weapons/effects/flourishes.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"

namespace smithereens {

void PlayParticleAfterDamage::AfterDamageWithCooldown(Vec3 position) {
  particle->Object().SetPosition(position);
  particle->Play();
}

void Bobbing::Start() { _home = Object().LocalPosition(); }

void Bobbing::Update() {
  // With a period of 2 and frames of 0.5 s, phase runs 0.25, 0.5, 0.75 and back to 0, so it never
  // grows large enough to lose precision.
  phase = glm::fract(phase + DeltaTime() / period);
  Object().SetLocalPosition(_home + reach * std::sin(2 * kPi * phase));
}

void PopIn::OnCreate() {
  // Read before the shrink, because the tween must end at this size.
  const Vec3 size = Object().LocalScale();
  Object().SetLocalScale(size * fromScale);
  ScaleTo(Object(), size, duration).SetEase(Ease::OutBack);
}

}  // namespace smithereens
