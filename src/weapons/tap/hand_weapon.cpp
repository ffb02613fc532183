/*
 * Punches with two arms in turn. A tap sends the arm whose turn it is to the tapped point, and the
 * end of that motion starts the way back; a collision on the way replaces the motion with a
 * quicker return. Each arm runs one tween at a time, which also tells whether it is free.
 */
#include "weapons/tap/hand_weapon.h"

#include "core/helpers/object_extensions.h"
#include "engine/tween/tweens.h"
#include "weapons/input/world_tap_listener.h"

namespace smithereens {
namespace {

constexpr float kFollowThrough = 2;  // World units that a punch reaches past the tapped point.

}  // namespace

void Hand::SetDistance(float distance, float duration, std::function<void()> onComplete) {
  _moving.Kill();
  // The stretched part is one unit long at rest, so a distance of 3 scales it to 4, and a distance
  // of 0 brings it back to 1.
  _moving = Sequence(*this)
                .Append(LocalMoveTo(*handPart, Axis::Z, distance, duration))
                .Join(ScaleTo(*stretchPart, Axis::Z, distance + 1, duration))
                .Link(*handPart)
                .Link(*stretchPart)
                .OnComplete(std::move(onComplete));
}

void FireForHandWeapon::Start() {
  Listen(tapListener->OnWorldTap, [this](const RaycastHit& hit) { Punch(hit.point); });
}

void FireForHandWeapon::Punch(Vec3 target) {
  Hand& hand = *(_isRight ? right : left);
  // A tap is dropped while the arm due is moving; the turn does not pass to the other arm.
  if (hand.IsMoving()) return;
  const Vec3 reach = target + kFollowThrough * hand.Object().Forward() - hand.Object().Position();
  // A reach of 10 world units under an average scale of 2 becomes a distance of 5.
  const float scale = Vector3Extensions::GetAverageValue(scaleObject->LocalScale());
  hand.SetDistance(glm::length(reach) / scale, moveDuration,
                   [&hand, duration = moveDuration] { hand.SetDistance(0, duration); });
  _isRight = !_isRight;
}

void ReturnHandAfterCollision::Validate() {
  DoAfterCollision::Validate();
  if (!hand) hand = Object().FindInChildren<Hand>();
}

void ReturnHandAfterCollision::AfterCollision(const Collision&) {
  // Contacts with an arm at rest start no motion, which would otherwise block its next punch.
  if (hand->IsMoving()) hand->SetDistance(0, returnDuration);
}

void RotateToDirection::Start() {
  Listen(tapListener->OnWorldTap, [this](const RaycastHit& hit) {
    rotatePart->SetForward(hit.point - rotatePart->Position());
  });
}

}  // namespace smithereens
