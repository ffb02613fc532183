/*
 * Moves and turns the puppet's root body with tweens that run in physics steps. A new call stops
 * the previous tween of its kind first, so that two moves, or two turns, do not pull at the body
 * together, while one move and one turn may overlap.
 */
#include "puppet/behaviours/movement.h"

#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "puppet/lifecycle/puppet_root.h"

namespace smithereens {
namespace {

constexpr float kWalkingHeight = -0.0575f;

}  // namespace

void MoveToTarget::Move(Vec3 target, float speed) {
  _target = target;
  Movement(speed);
}

void MoveToTarget::Movement(float speed) {
  Stop();
  Rigidbody& body = root->RenderRoot().RootRigidbody();
  const Vec3 goal(_target.x, kWalkingHeight, _target.z);
  // Six units at a speed of 2 take 3 seconds; the speed must be above zero.
  const float duration = glm::distance(body.Position(), _target) / speed;
  _movement = TweenTo(body, &Rigidbody::Position, &Rigidbody::MovePosition, goal, duration)
                  .SetEase(Ease::Linear)
                  .InPhysicsSteps();
}

void LookAt::Look(Vec3 target, float rotateDuration) {
  Stop();
  Rigidbody& body = root->RenderRoot().RootRigidbody();
  // Dropping the height keeps the turn about the vertical: a way of (3, 5, 4) becomes (3, 0, 4).
  const Vec3 way = (target - body.Position()) * Vec3(1, 0, 1);
  if (glm::length(way) < 1e-3f) return;  // A point overhead has no direction to turn to.
  _looking = TweenTo(body, &Rigidbody::Rotation, &Rigidbody::MoveRotation, LookRotation(way),
                     rotateDuration)
                 .InPhysicsSteps()
                 .Link(*this);
}

}  // namespace smithereens
