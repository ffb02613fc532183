#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/ragdoll/human_bone.h"

namespace smithereens {

// How a humanoid holds itself, whatever its size. It stands with its lowest point on the floor.
struct BodyPose {
  Vec3& operator[](HumanBone bone) { return angles[static_cast<std::size_t>(bone)]; }
  Vec3 operator[](HumanBone bone) const { return angles[static_cast<std::size_t>(bone)]; }

  Quat tilt;   // Of the hips, seen from the root.
  Vec3 shift;  // Of the hips along the floor; y lifts the whole body off it.
  std::array<Vec3, kHumanBoneCount> angles;  // As a Joint measures them.
};

// Not clamped: a `share` above 1 extrapolates.
BodyPose LerpBodyPose(const BodyPose& from, const BodyPose& to, float share);

// The way from the floor to the feet, for `progress` from 0 to 1.
BodyPose GettingUpPose(const BodyPose& lying, const BodyPose& standing, float progress);

}  // namespace smithereens
