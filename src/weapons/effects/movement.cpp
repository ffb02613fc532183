/*
 * Moves or turns objects a little each frame, with per-axis flags that choose which coordinates
 * are held.
 */
#include "weapons/effects/movement.h"

#include "engine/physics/rigidbody.h"

namespace smithereens {

void FollowComponent::Update() {
  if (!HasTarget()) return;
  const Vec3 current = CurrentPosition();
  // With Lerp at 0.5, a gap of 8 units shrinks to 4, 2, then 1. The clamp prevents overshooting
  // the target.
  const Vec3 moved = glm::mix(current, TargetPosition() + Offset, Clamp01(Lerp));
  // A true flag selects the second argument, here the old coordinate.
  Object().SetPosition(glm::mix(moved, current, glm::bvec3(constrainX, constrainY, constrainZ)));
}

void MoveConstrains::Update() {
  const glm::bvec3 pinned(constrainX, constrainY, constrainZ);
  target->SetPosition(glm::mix(target->Position(), Vec3(x, y, z), pinned));
}

void PhysicRotationComponent::FixedUpdate() {
  target->MoveRotation(target->Rotation() * FromEuler(axis * speed * DeltaTime()));
}

}  // namespace smithereens
