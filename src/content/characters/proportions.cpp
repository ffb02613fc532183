/*
 * Turns a character's measurements into its rest pose, with one joint and one capsule for each
 * body. Arms and legs are worked out from the trunk outwards, each segment handing back the point
 * where the next one starts. Capsules are first placed upright; feet and turned forearms are then
 * laid on their side, so placing has to come before adjusting.
 */
#include "content/characters/proportions.h"

#include <algorithm>

namespace smithereens {
namespace {

constexpr std::array<std::string_view, kBodyPartCount> kBoneNames{
    "Hips",          "Chest",         "Head",         "LeftUpperArm", "LeftLowerArm",
    "RightUpperArm", "RightLowerArm", "LeftUpperLeg", "LeftLowerLeg", "LeftFoot",
    "RightUpperLeg", "RightLowerLeg", "RightFoot"};

}  // namespace

RigLayout LayOutRig(const Proportions& p) {
  using enum HumanBone;
  RigLayout rig;
  // `top` and `bottom` are the capsule's ends, as heights above the joint.
  const auto place = [&](BodyPart part, std::optional<BodyPart> parent, Vec3 joint, float top,
                         float bottom, float radius) -> RigPart& {
    const auto index = static_cast<std::size_t>(part);
    return rig[index] = {part,
                         kBoneNames[index],
                         parent,
                         joint,
                         joint + kUp * ((top + bottom) / 2),
                         radius,
                         std::max(top - bottom, 2 * radius),
                         1};
  };
  // Starts half a radius above the joint and ends `overhang` below the next one, so neighbouring
  // capsules overlap. The default upper arm runs from 0.05 above the shoulder to 0.45 below it,
  // while the elbow returned is 0.4 below.
  const auto hang = [&](BodyPart part, BodyPart parent, Vec3 joint, Proportions::Limb limb,
                        float overhang) {
    place(part, parent, joint, limb.radius / 2, -limb.length - overhang, limb.radius);
    return joint - kUp * limb.length;
  };
  const auto arm = [&](BodyPart upper, BodyPart lower, float side) {
    const Vec3 shoulder(side * p.shoulderWidth, p.NeckHeight() - p.shoulderDrop, 0);
    const Vec3 elbow = hang(upper, Chest, shoulder, p.upperArm, p.upperArm.radius / 2);
    hang(lower, upper, elbow, p.forearm, 0.18f);
    if (p.forearmTurn <= 0) return;
    RigPart& forearm = rig[static_cast<std::size_t>(lower)];
    // The round ends are centred below the elbow and `forearmTurn` out from there: a turn of 0.3
    // with a radius of 0.1 gives a capsule 0.5 long, centred 0.15 out. The joint stays at the
    // elbow.
    forearm.center = elbow + Vec3(side * p.forearmTurn / 2, -p.forearm.length, 0);
    forearm.height = p.forearmTurn + 2 * forearm.radius;
    forearm.axis = 0;
  };
  const auto leg = [&](BodyPart upper, BodyPart lower, BodyPart foot, float side) {
    const Vec3 hip(side * p.stance, p.HipHeight(), 0);
    const Vec3 knee = hang(upper, Hips, hip, p.thigh, p.thigh.radius / 2);
    const Vec3 ankle = hang(lower, upper, knee, p.shin, p.shin.radius / 2);
    RigPart& sole = place(foot, lower, ankle, 0, 0, p.ankleHeight * 0.65f);
    sole.center = {ankle.x, sole.radius, p.footLength * 0.22f};
    sole.height = std::max(p.footLength, 2 * sole.radius);
    sole.axis = 2;
  };

  place(Hips, {}, kUp * p.HipHeight(), p.pelvis.length, -0.08f, p.pelvis.radius);
  place(Chest, Hips, kUp * p.WaistHeight(), p.chest.length, 0, p.chest.radius);
  // The default span of 1.14 is less than twice the radius, so the height becomes 1.36 and the
  // capsule a ball about the head's centre.
  place(Head, Chest, kUp * p.NeckHeight(), 2 * p.head.length, 0, p.head.radius);
  arm(LeftUpperArm, LeftLowerArm, -1);
  arm(RightUpperArm, RightLowerArm, 1);
  leg(LeftUpperLeg, LeftLowerLeg, LeftFoot, -1);
  leg(RightUpperLeg, RightLowerLeg, RightFoot, 1);
  return rig;
}

}  // namespace smithereens
