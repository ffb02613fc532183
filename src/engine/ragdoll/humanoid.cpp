/*
 * Builds the bodies of a rag-doll around a standing model, part by part, and lists them as the
 * muscles of a new controller. For each part it looks up mass, torque and joint limits, makes a
 * capsule and a rigid body, excuses overlaps with the bodies made so far and joins it to its
 * parent.
 */
#include "engine/ragdoll/humanoid.h"

#include "engine/physics/physics.h"

namespace smithereens {
namespace {

constexpr float kInertiaScale = 3;  // Thin limbs spin too easily for the solver.
constexpr float kClearance = 0.03f;

// Masses do not follow size, so that every build takes a hit alike. Limits are for the right side.
struct Anatomy {
  float mass;
  float torque;
  Vec3 low;
  Vec3 high;
};

// Turns about y and z change sign and swap their ends, so that low stays below high: the upper
// arm's z range of -0.1 to 2.6 becomes -2.6 to 0.1. Bends about x are the same on both sides.
Anatomy Mirrored(const Anatomy& right) {
  return {right.mass,
          right.torque,
          {right.low.x, -right.high.y, -right.high.z},
          {right.high.x, -right.low.y, -right.low.z}};
}

std::array<Anatomy, kHumanBoneCount> Anatomies() {
  const Anatomy hips{1};
  const Anatomy chest{1, 54, {-0.5f, -0.7f, -0.4f}, {0.8f, 0.7f, 0.4f}};
  const Anatomy head{0.8f, 40, {-0.6f, -0.8f, -0.5f}, {0.6f, 0.8f, 0.5f}};
  const Anatomy upperArm{0.3f, 12, {-2.8f, -0.7f, -0.1f}, {1.2f, 0.7f, 2.6f}};
  const Anatomy lowerArm{0.3f, 8, {-2.3f, 0, -0.5f}, {0, 0, 1.3f}};
  const Anatomy upperLeg{0.45f, 45, {-2, -0.5f, -0.2f}, {0.8f, 0.5f, 0.9f}};
  const Anatomy lowerLeg{0.35f, 36, {0, 0, 0}, {2.3f, 0, 0}};
  const Anatomy foot{0.2f, 12, {-0.7f, 0, 0}, {0.8f, 0, 0}};
  // Indexed by HumanBone, so the order must be that of the enum: left limbs before right, each
  // from the trunk outwards.
  return {hips,
          chest,
          head,
          Mirrored(upperArm),
          Mirrored(lowerArm),
          upperArm,
          lowerArm,
          Mirrored(upperLeg),
          Mirrored(lowerLeg),
          Mirrored(foot),
          upperLeg,
          lowerLeg,
          foot};
}

void AddBody(SceneObject& object, const HumanoidPart& part, float mass) {
  auto& capsule = object.Add<CapsuleCollider>();
  capsule.center = part.center;
  capsule.radius = part.radius;
  capsule.height = part.height;
  capsule.direction = part.direction;

  auto& body = object.Add<Rigidbody>();
  body.mass = mass;
  body.inertiaScale = kInertiaScale;
  body.drag = 0.15f;
  body.angularDrag = 0.5f;
}

// Bodies that overlap at rest would otherwise push each other for ever.
void ExcuseOverlaps(SceneObject& object, std::span<const Muscle> others) {
  for (const Muscle& other : others) {
    if (Physics::Gap(object.Get<Collider>(), other.joint->Get<Collider>()) < kClearance) {
      object.Get<Rigidbody>().IgnoreCollision(other.joint->Get<Rigidbody>());
    }
  }
}

}  // namespace

MuscleController& BuildHumanoid(SceneObject& physicRoot, SceneObject& targetRoot,
                                std::span<const HumanoidPart> parts) {
  auto& controller = physicRoot.Add<MuscleController>();
  controller.targetRoot = targetRoot;
  const auto anatomies = Anatomies();
  for (const HumanoidPart& part : parts) {
    const Anatomy& anatomy = anatomies[static_cast<std::size_t>(part.bone)];
    SceneObject& object = physicRoot.AddChild(part.target->Name());
    // The body takes its bone's position but the root's rotation, so that capsules and joint
    // limits share the root's axes whichever way the bone's own axes point.
    SetWorldPose(object, {part.target->Position(), targetRoot.Rotation()});
    AddBody(object, part, anatomy.mass);
    AddHitReceiver(object, controller, part.bone);
    // Runs before the new muscle is listed, so no body is compared with itself and each pair is
    // measured once.
    ExcuseOverlaps(object, controller.muscles);

    // Parents must come before their children in `parts`, or MuscleIndex throws here. A part
    // without a parent gets -1 and no joint.
    const int parent = part.parent ? controller.MuscleIndex(*part.parent) : -1;
    controller.muscles.push_back({part.bone, parent, object, part.target, anatomy.torque});
    if (!part.parent) continue;
    auto& joint = object.Add<Joint>();
    joint.connectedBody = controller.Body(*part.parent);
    joint.lowLimit = anatomy.low;
    joint.highLimit = anatomy.high;
  }
  return controller;
}

void AddHitReceiver(SceneObject& object, MuscleController& controller, HumanBone bone) {
  auto& receiver = object.Add<HitReceiver>();
  receiver.controller = controller;
  receiver.bone = bone;
}

}  // namespace smithereens
