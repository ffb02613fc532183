/*
 * Looks up the current character's splash at every spawn, and hands shoves to the HitReceiver
 * found on the struck body's object.
 */
#include "weapons/effects/body_effects.h"

#include "engine/ragdoll/muscle_controller.h"
#include "progression/characters/character_manager.h"
#include "progression/characters/characters_library.h"
#include "puppet/effects/fx_factory.h"

namespace smithereens {

void BloodSpawner::Spawn(Vec3 position) const {
  effects->Spawn((*library)[characters->Current()].bloodFx, position);
}

void PushPuppet(const Rigidbody* body, float unpin, Vec3 force) {
  if (auto* receiver = body ? body->Object().Find<HitReceiver>() : nullptr) {
    // The force is applied at the receiver object's own position, not at the point of contact.
    receiver->Hit(unpin, force, receiver->Object().Position());
  }
}

}  // namespace smithereens
