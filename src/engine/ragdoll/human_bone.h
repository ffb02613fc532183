#pragma once

#include <cstddef>

namespace smithereens {

// The bodies of a humanoid, parents first.
enum class HumanBone {
  Hips,
  Chest,
  Head,
  LeftUpperArm,
  LeftLowerArm,
  RightUpperArm,
  RightLowerArm,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
};

inline constexpr std::size_t kHumanBoneCount = 13;

}  // namespace smithereens
