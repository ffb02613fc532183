/*
 * Turns an object into a kinematic body that hears its contacts, and ties a particle effect to its
 * damage.
 */
#include "content/weapons/striker_parts.h"

#include "core/helpers/layers.h"
#include "engine/particles/particle_system.h"
#include "weapons/contacts/observers.h"
#include "weapons/effects/flourishes.h"

namespace smithereens {

void AddStriker(SceneObject& object) {
  object.SetLayer(LayerUtility::BodySegmentDestroy());
  object.Add<Rigidbody>().SetKinematic(true);
  object.Add<CollisionObserver>();
}

SceneObject& AddImpact(SceneObject& parent, SceneObject& striker, float cooldown) {
  SceneObject& impact = parent.AddChild("Impact");
  // Goes on the striker, beside its DamageEvent; the particles hang from `parent`.
  auto& play = striker.Add<PlayParticleAfterDamage>();
  play.particle = impact.Add<ParticleSystem>();
  play.cooldown = cooldown;
  return impact;
}

}  // namespace smithereens
