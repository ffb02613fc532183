/*
 * Builds, converts and blends rotations, with the vector helpers they rest on. A vector too short
 * to have a direction normalises to zero, and the rotations give identity for it instead of
 * dividing by its length.
 */
#include "engine/base/math.h"

#include <cmath>

namespace smithereens {
namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

Vec2 Normalize(Vec2 vector) { return Normalize(Vec3(vector, 0)); }

Vec3 Normalize(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-12f ? vector / length : Vec3();
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
  const float length = glm::length(vector);
  return length > maxLength ? vector * (maxLength / length) : vector;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Crossing with a nearly parallel axis would give almost nothing, so a direction close to Z is
  // crossed with X instead.
  return Normalize(glm::cross(direction, std::abs(direction.z) < 0.9f ? kForward : kRight));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return axis == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), Normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  // The third column is where +Z ends up. Its height is minus the sine of the pitch, so a positive
  // pitch looks down.
  const float pitch = std::atan2(-axes[2].y, level);
  // Looking straight up or down, yaw and roll are the same turn: call it yaw.
  if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(
      Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalize(forward);
  if (z == Vec3()) return {};
  const Vec3 side = glm::cross(up, z);
  // With `up` along the view there is no sideways direction to build on, so the shortest turn
  // decides the roll.
  if (glm::length(side) < kTiny) return FromToRotation(kForward, z);
  const Vec3 x = Normalize(side);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalize(from);
  const Vec3 b = Normalize(to);
  const float cosine = glm::dot(a, b);
  // Opposite directions have no cross product to turn about, so any perpendicular axis serves for
  // the half turn.
  if (cosine < kTiny - 1) return AngleAxis(180, AnyPerpendicular(a));
  // Normalising this halves the angle, as a quaternion needs: for 90 degrees, 1 and a cross
  // product of length 1 both become 0.707, the cosine and sine of 45.
  return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat LerpRotation(Quat from, Quat to, float share) {
  const float t = Clamp01(share);
  // A quaternion and its negative are the same rotation; flipping one when the dot product is
  // negative keeps to the shorter arc.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace smithereens
