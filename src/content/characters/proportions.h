#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/ragdoll/human_bone.h"

namespace smithereens {

// The bodies of the rig that every character shares, parents first.
using BodyPart = HumanBone;
inline constexpr std::size_t kBodyPartCount = kHumanBoneCount;

// A character's measurements, from the floor up. The defaults make a figure 3 units tall.
struct Proportions {
  struct Limb {
    float length;  // From its joint to the next.
    float radius;
  };

  float ankleHeight = 0.2f;
  float footLength = 0.48f;  // Heel to toe.
  Limb shin{0.43f, 0.105f};
  Limb thigh{0.45f, 0.12f};
  float stance = 0.16f;         // From the middle to each hip joint.
  Limb pelvis{0.22f, 0.29f};    // From the hip joints to the waist.
  Limb chest{0.47f, 0.28f};     // From the waist to the neck.
  float shoulderWidth = 0.27f;  // From the middle to each shoulder joint.
  float shoulderDrop = 0.17f;   // Below the neck.
  Limb upperArm{0.4f, 0.1f};
  Limb forearm{0.42f, 0.1f};  // To the middle of the palm.
  Limb head{0.57f, 0.68f};    // From the neck to its centre.

  // How far a hanging arm has to be held out to clear the trunk, in degrees.
  float armSpread = 14;
  float elbowFlare = 1;  // The share of an outward bend that its elbows follow.

  // How far out to the side a forearm turns at its end, as a saguaro's does; 0 for one that hangs.
  // Such a forearm's capsule lies across, at the height of the palm, so that what the cage stops
  // is what the player sees.
  float forearmTurn = 0;

  float HipHeight() const { return ankleHeight + shin.length + thigh.length; }
  float WaistHeight() const { return HipHeight() + pelvis.length; }
  float NeckHeight() const { return WaistHeight() + chest.length; }
  float Height() const { return NeckHeight() + head.length + head.radius; }
};

// One body in the rest pose: standing on y = 0, facing +Z with its right side at +X, limbs hanging
// straight down and every bone unrotated.
struct RigPart {
  BodyPart part;
  std::string_view name;  // Of its bone, as the enumerator is spelt.
  std::optional<BodyPart> parent;
  Vec3 joint;

  // The capsule that covers it.
  Vec3 center;
  float radius;
  float height;  // End to end.
  int axis;      // 1 along Y; 0 along X, for a forearm that turns; 2 along Z, for the feet.
};

// Indexed by BodyPart.
using RigLayout = std::array<RigPart, kBodyPartCount>;
RigLayout LayOutRig(const Proportions& proportions);

}  // namespace smithereens
