/*
 * Builds whole-body poses and blends between them. GettingUpPose goes from a lying pose to a
 * standing one through two fixed poses made by Bent, with LerpBodyPose filling each stretch.
 */
#include "engine/ragdoll/body_pose.h"

#include <algorithm>

namespace smithereens {
namespace {

// Forward bends in radians, the same on both sides.
struct Bends {
  float hips, spine, arm, elbow, thigh, knee;
};

BodyPose Bent(const Bends& bends) {
  using enum HumanBone;
  BodyPose pose{.tilt = glm::angleAxis(bends.hips, kRight)};
  pose[Chest].x = bends.spine;
  pose[Head].x = -bends.spine / 2;
  pose[LeftUpperArm] = {-bends.arm, 0, -0.45f};
  pose[RightUpperArm] = {-bends.arm, 0, 0.45f};
  pose[LeftLowerArm].x = pose[RightLowerArm].x = -bends.elbow;
  pose[LeftUpperLeg] = {-bends.thigh, 0, -0.12f};
  pose[RightUpperLeg] = {-bends.thigh, 0, 0.12f};
  pose[LeftLowerLeg].x = pose[RightLowerLeg].x = bends.knee;
  // The foot undoes the bends above it, which keeps the sole level until the limit: crouching
  // gives 1.8 - 2.1 - 0.5 = -0.8, held at -0.7.
  pose[LeftFoot].x = pose[RightFoot].x = std::max(-0.7f, bends.thigh - bends.knee - bends.hips);
  return pose;
}

}  // namespace

BodyPose LerpBodyPose(const BodyPose& from, const BodyPose& to, float share) {
  BodyPose pose{glm::normalize(glm::slerp(from.tilt, to.tilt, share)),
                Lerp(from.shift, to.shift, share)};
  for (std::size_t i = 0; i < kHumanBoneCount; ++i) {
    pose.angles[i] = Lerp(from.angles[i], to.angles[i], share);
  }
  return pose;
}

BodyPose GettingUpPose(const BodyPose& lying, const BodyPose& standing, float progress) {
  const bool faceDown = (lying.tilt * kForward).y < 0;
  const BodyPose propped = faceDown ? Bent({1.3f, 0, 1.3f, 0.2f, 1.4f, 1.7f})
                                    : Bent({-0.4f, 0.5f, -0.6f, 0.2f, 1.6f, 1.2f});
  const BodyPose crouching = Bent({0.5f, 0.3f, 1, 0.5f, 1.8f, 2.1f});
  const std::array keys{&lying, &propped, &crouching, &standing};
  // Each third of the way is one stretch: progress 0.5 gives stage 1, halfway from propped to
  // crouching. The clamp keeps progress 1 in the last stretch, where stage + 1 is still a key.
  const int stage = std::clamp(static_cast<int>(progress * 3), 0, 2);
  return LerpBodyPose(*keys[stage], *keys[stage + 1],
                      glm::smoothstep(0.f, 1.f, progress * 3 - stage));
}

}  // namespace smithereens
