/*
 * Handles three special effects: a shot that swells and vanishes, a shock to the puppet, and
 * particles emitted while the finger is down.
 */
#include "weapons/ranged/special_shots.h"

#include <utility>

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "puppet/behaviours/puppet_animator.h"
#include "puppet/effects/body_fx.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/input/input_services.h"

namespace smithereens {

void BfgAfterDamage::OnDamage(Vec3) {
  // Damage can come again while the shot is swelling, and a second sequence would scale the same
  // part.
  if (std::exchange(processing, true)) return;
  Sequence(*this)
      .Append(ScaleTo(*scalePart, maxScale, growthDuration))
      .Append(ScaleTo(*scalePart, 0.f, reductionDuration))
      .OnComplete([this] { root->Destroy(); })
      .Link(*root)
      .Link(*scalePart);
}

void AddElectricityEffectAfterDamage::OnDamage(Vec3) {
  // The puppet's parts are asked for only once it is known to exist.
  if (!_puppet->PuppetExist()) return;
  _puppet->PuppetFx()->AddElectricityEffect();
  _puppet->PuppetAnimator()->SetState(AnimationState::Electricity, true);
}

void EmmitParticleWhileHold::Update() {
  if (_input->IsFingerDown()) particle->Emit(particles);
}

}  // namespace smithereens
