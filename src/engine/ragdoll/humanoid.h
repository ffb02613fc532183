#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/ragdoll/muscle_controller.h"

namespace smithereens {

// One bone of a model that stands facing +Z, its limbs hanging down, and the capsule around it.
struct HumanoidPart {
  HumanBone bone;
  std::optional<HumanBone> parent;
  SceneObject* target;
  Vec3 center;  // From the bone.
  float radius;
  float height;
  Axis direction = Axis::Y;
};

// Gives `physicRoot` a muscle controller and, for each part, a child named after its bone with a
// body, a joint and a hit receiver. The children are on its layer.
MuscleController& BuildHumanoid(SceneObject& physicRoot, SceneObject& targetRoot,
                                std::span<const HumanoidPart> parts);

void AddHitReceiver(SceneObject& object, MuscleController& controller, HumanBone bone);

}  // namespace smithereens
