/*
 * Spawns an effect at ground height below the puppet's hips when health changes, unless a cooldown
 * is still running. Update counts the cooldown down, and Spill both checks it and starts it again.
 */
#include "puppet/effects/blood_pool.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "puppet/effects/fx_factory.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {

void SpawnBloodUnderPuppetAfterDamage::Construct(IFxFactory& fxFactory, IPuppetHealth& health) {
  _fxFactory = &fxFactory;
  _health = &health;
}

void SpawnBloodUnderPuppetAfterDamage::Start() {
  Listen(_health->OnHealthChange, [this](float) { Spill(); });
}

void SpawnBloodUnderPuppetAfterDamage::Update() {
  // Stops at 0, which IsCooldown takes as ready.
  _cooldownTime = std::max(0.f, _cooldownTime - DeltaTime());
}

void SpawnBloodUnderPuppetAfterDamage::Spill() {
  if (IsCooldown()) return;
  const Vec3 hips = root->PhysicRoot().RootRigidbody().Position();
  _fxFactory->Spawn(fxId, {hips.x, 0, hips.z});
  SetCooldown();
}

}  // namespace smithereens
