#include "engine/ragdoll/musculature.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/ragdoll/muscle_controller.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

constexpr float kPinRate = 24;         // Natural frequency of an unhurt pin, radians a second.
constexpr float kLoosePinRate = 2.5f;  // What it tends to as the slack grows.
constexpr float kPinDamping = 0.6f;    // Damping ratio.
constexpr float kMuscleRate = 15;      // Joint speed for each radian of error.
constexpr float kLooseTone = 0.1f;     // Share of a muscle's torque left in a slack limb...
constexpr float kLimpTone = 0.012f;    // ...and in a limp one, as friction.

constexpr float kMaxSlack = 17;
constexpr float kSlackSoftening = 25;
constexpr float kSlackSpread = 0.9f;      // Share of a hit's unpin that crosses each joint.
constexpr float kSlackRecovery = 0.3f;    // Share of the slack lost per second...
constexpr float kSlackRecoveryFloor = 1;  // ...plus this much, so that it reaches zero.
constexpr float kStrayLimit = 1.95f;      // For an unhurt trunk; shrinks to nothing at kMaxSlack.

constexpr float kKeelRate = 3.2f;  // Radians a second, about the hips.
constexpr float kKeelHop = 2.2f;

// The speeds that a flinch gives a body: to the side, away from the trunk, and up.
Vec3 FlinchSpeeds(HumanBone bone) {
  using enum HumanBone;
  if (bone == Head) return {3.6f, 0, 0};
  if (bone == Hips) return {-2.4f, 0, 0};
  if (bone == LeftLowerArm || bone == RightLowerArm) return {0, 5.5f, 6};
  if (bone == LeftFoot || bone == RightFoot) return {0, 1.5f, 2.5f};
  return {};
}

}  // namespace

// Drops steeply, so that a tap frees a limb nearly as much as a weapon does, only for less long.
float Musculature::Limb::Firmness() const { return 1 / (1 + kSlackSoftening * slack); }

float Musculature::Limb::Vigour() const { return 1 - slack / kMaxSlack; }

Musculature::Musculature(std::span<const Muscle> muscles) {
  for (const Muscle& muscle : muscles) {
    const auto& capsule = muscle.joint->Get<CapsuleCollider>();
    Limb limb{.bone = muscle.bone,
              .parent = muscle.parent,
              .body = muscle.joint->Get<Rigidbody>(),
              .joint = muscle.joint->Find<Joint>(),
              .torque = muscle.torque,
              .center = capsule.center,
              .radius = capsule.radius};
    limb.halfAxis[static_cast<int>(capsule.direction)] =
        std::max(0.f, capsule.height / 2 - capsule.radius);
    _limbs.push_back(limb);
  }
}

bool Musculature::IsIntact() const {
  return std::ranges::all_of(_limbs, [](const Limb& limb) { return bool(limb.body); });
}

bool Musculature::IsHeld() const {
  return std::ranges::any_of(_limbs, [](const Limb& limb) { return limb.body->IsKinematic(); });
}

BodyPose Musculature::CurrentPose(Quat heading) const {
  BodyPose pose{.tilt = glm::conjugate(heading) * Body(kHips).Rotation()};
  for (const Limb& limb : _limbs) {
    if (limb.joint && !limb.severed) pose[limb.bone] = limb.joint->Angles();
  }
  return pose;
}

// The pose rests on its lowest point, so that no pin pulls into the floor.
void Musculature::Aim(const BodyPose& pose, const Pose& floor, bool jump) {
  const float perSecond = jump ? 0 : 1 / kFixedStep;
  std::array<Pose, kHumanBoneCount> frames;
  float lowest = 0;
  for (int i = 0; i < Count(); ++i) {
    Limb& limb = _limbs[i];
    if (limb.joint) {
      const Vec3 angles = glm::clamp(pose[limb.bone], limb.joint->lowLimit, limb.joint->highLimit);
      limb.goalTurnRate = (angles - limb.goalAngles) * perSecond;
      limb.goalAngles = angles;
      frames[i] = frames[limb.parent] * limb.joint->RestPose();
      frames[i].rotation *= Joint::ToRotation(angles);
    } else {
      frames[i].rotation = pose.tilt;
    }
    const float reach = std::abs((frames[i].rotation * limb.halfAxis).y) + limb.radius;
    if (!limb.severed) lowest = std::min(lowest, (frames[i] * limb.center).y - reach);
  }

  const Pose hips =
      floor * Pose{{pose.shift.x, std::max(0.f, pose.shift.y) - lowest, pose.shift.z}};
  for (int i = 0; i < Count(); ++i) {
    Limb& limb = _limbs[i];
    const Pose goal = hips * frames[i];
    limb.goalVelocity = (goal * limb.center - limb.goal * limb.center) * perSecond;
    limb.goal = goal;
  }
}

void Musculature::SnapToGoals() {
  for (const Limb& limb : _limbs) {
    if (!limb.severed) limb.body->Teleport(limb.goal);
  }
}

// Torque-limited motors are solved together with the joints, so they cannot overshoot and blow up.
void Musculature::Tense() {
  Relax();
  for (Limb& limb : _limbs) {
    limb.slack -= (kSlackRecovery * limb.slack + kSlackRecoveryFloor) * kFixedStep;
    limb.slack = std::max(0.f, limb.slack);
    if (!limb.joint || limb.severed) continue;
    const Vec3 error = limb.goalAngles - limb.goalTurnRate * kFixedStep - limb.joint->Angles();
    limb.joint->SetMotor(limb.goalTurnRate + error * kMuscleRate,
                         limb.torque * Lerp(kLooseTone, 1.f, limb.Firmness()));
  }
}

void Musculature::Relax() {
  for (const Limb& limb : _limbs) {
    if (limb.joint) limb.joint->SetMotor(Vec3(0), limb.torque * kLimpTone);
  }
}

void Musculature::Pin(float seconds, float left) {
  for (const Limb& limb : _limbs) {
    if (limb.severed) continue;
    Rigidbody& body = *limb.body;
    const float rate = Lerp(kLoosePinRate, kPinRate, limb.Firmness());
    const Vec3 error = limb.goal * limb.center - limb.goalVelocity * left - body.CenterOfMass();
    const Vec3 lag = limb.goalVelocity - body.Velocity();
    const Vec3 support = -kGravity * limb.Vigour();
    body.AddVelocityChange((error * rate * rate + lag * (2 * kPinDamping * rate) + support) *
                           seconds);
  }
}

void Musculature::Recover() {
  for (Limb& limb : _limbs) limb.slack = 0;
}

void Musculature::Flinch(Vec3 side) {
  const Vec3 trunk = Body(kHips).Position();
  for (const Limb& limb : _limbs) {
    if (limb.severed) continue;
    const Vec3 speeds = FlinchSpeeds(limb.bone);
    const Vec3 outwards = Normalize((limb.body->CenterOfMass() - trunk) * Vec3(1, 0, 1));
    limb.body->AddVelocityChange(side * speeds.x + outwards * speeds.y + kUp * speeds.z);
  }
}

void Musculature::KeelOver(Vec3 way) {
  const Vec3 spin = glm::cross(kUp, way) * kKeelRate, pivot = Body(kHips).Position();
  for (const Limb& limb : _limbs) {
    if (limb.severed) continue;
    limb.body->AddVelocityChange(glm::cross(spin, limb.body->CenterOfMass() - pivot) +
                                 kUp * kKeelHop);
    limb.body->SetAngularVelocity(spin);
  }
}

// A flung arm or a nodding head is no reason to fall.
bool Musculature::IsToppling() const {
  return std::ranges::any_of(_limbs, [](const Limb& limb) {
    if (limb.severed || (limb.bone != HumanBone::Hips && limb.bone != HumanBone::Chest))
      return false;
    const float stray =
        glm::distance(limb.goal * limb.center, limb.body->CurrentPose() * limb.center);
    return stray > kStrayLimit * limb.Vigour();
  });
}

void Musculature::Sever(int limb) {
  _limbs[limb].joint->SetSevered(true);
  for (int i = limb; i < Count(); ++i) _limbs[i].severed |= IsWithin(i, limb);
}

void Musculature::Mend(int limb) {
  for (int i = limb; i < Count(); ++i) {
    Limb& each = _limbs[i];
    if (!each.severed || !each.joint || !IsWithin(i, limb)) continue;
    const Limb& parent = _limbs[each.parent];
    each.joint->SetSevered(false);
    each.severed = parent.severed;
    each.body->Teleport(parent.body->CurrentPose() * each.joint->RestPose());
    each.body->SetVelocity(parent.body->Velocity());
  }
}

void Musculature::Spread(int limb, int from, float unpin) {
  if (_limbs[limb].severed) return;
  _limbs[limb].slack = std::min(kMaxSlack, _limbs[limb].slack + unpin);
  for (int i = 0; i < Count(); ++i) {
    const bool adjoins = _limbs[i].parent == limb || _limbs[limb].parent == i;
    if (adjoins && i != from) Spread(i, limb, unpin * kSlackSpread);
  }
}

bool Musculature::IsWithin(int limb, int ancestor) const {
  return limb == ancestor || (limb > ancestor && IsWithin(_limbs[limb].parent, ancestor));
}

}  // namespace smithereens
