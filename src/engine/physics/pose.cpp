/*
 * Converts, blends and compares poses, with a tolerance that absorbs rounding.
 */
#include "engine/physics/pose.h"

#include "engine/scene/scene_object.h"

namespace smithereens {
namespace {

constexpr float kRounding = 1e-4f;

}  // namespace

Pose WorldPose(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

void SetWorldPose(SceneObject& object, const Pose& pose) {
  object.SetPosition(pose.position);
  object.SetRotation(pose.rotation);
}

Pose LerpPose(const Pose& from, const Pose& to, float share) {
  return {Lerp(from.position, to.position, share), LerpRotation(from.rotation, to.rotation, share)};
}

bool AlmostEqual(Vec3 a, Vec3 b) { return DistanceSquared(a, b) < kRounding * kRounding; }

// The vector part is the sine of half the angle, so the tolerance is about 0.0002 radians.
// Ignoring `w` makes a quaternion equal its negative, which is the same orientation.
bool AlmostEqual(Quat a, Quat b) {
  const Quat turn = a * glm::conjugate(b);
  return AlmostEqual(Vec3(turn.x, turn.y, turn.z), Vec3(0));
}

bool AlmostEqual(const Pose& a, const Pose& b) {
  return AlmostEqual(a.position, b.position) && AlmostEqual(a.rotation, b.rotation);
}

Vec3 TurnBetween(Quat from, Quat to) {
  const Quat turn = to * glm::conjugate(from);
  // A negative `w` means more than half a turn; flipping the axis turns 270 degrees into 90 the
  // other way.
  const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -1.f : 1.f);
  return Normalize(axis) * (2 * std::atan2(glm::length(axis), std::abs(turn.w)));
}

}  // namespace smithereens
