#pragma once

#include "content/characters/character_model.h"
#include "engine/ragdoll/muscle_controller.h"

namespace smithereens {

// Makes the rag-doll of a model that was built on `modelRoot`. The muscle controller goes on
// `physicRoot`, which must not be inside the model, with a body under it for each bone on the layer
// "PuppetBody". Every body and every segment gets a HitReceiver.
//
// The model's root wants a kinematic Rigidbody to walk with, and each segment a kinematic Rigidbody
// and a capsule; those are the caller's to add.
MuscleController& BuildRagdoll(SceneObject& physicRoot, SceneObject& modelRoot,
                               const CharacterModel& model);

}  // namespace smithereens
