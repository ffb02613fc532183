/*
 * Assembles the rig that swung weapons share. A stance keeps its distance from the puppet, a pivot
 * glides after the stance and turns while held, and the striker below the pivot carries contacts,
 * rewards, motion and push. AddSwing returns the objects on which the caller then hangs models,
 * colliders, damage and effects.
 */
#include "content/weapons/swung/swung_builder.h"

#include "core/helpers/layers.h"
#include "weapons/effects/flourishes.h"
#include "weapons/effects/movement.h"
#include "weapons/special/while_hold.h"
#include "weapons/swung/swung_weapon.h"

namespace smithereens {
namespace {

// Low and to the right, like a hand. From there 35 degrees take in the whole arena.
constexpr Vec3 kPivot{0.3f, 1.05f, -kStrikeDistance};
constexpr float kEdgeLength = 7;

// It glides after the puppet, whose hips jerk with every hit.
SceneObject& AddPivot(SceneObject& root, Vec3 restingAngles) {
  SceneObject& stance = root.AddChild("Stance", kPivot);
  stance.SetLocalRotation(FromEuler(restingAngles));
  auto& depth = stance.Add<StayCloseToPuppet>();
  depth.movableOnZ = stance;
  // At a distance of 4.3 the two limits below match a puppet at Z -0.8 and 0.5; beyond those the
  // stance stops following.
  depth.distanceToPuppet = kStrikeDistance;
  depth.minZ = -5.1f;
  depth.maxZ = -3.8f;

  SceneObject& pivot = root.AddChild("Pivot", kPivot);
  auto& follow = pivot.Add<FollowComponent>();
  follow.Target = stance;
  follow.Lerp = 0.08f;
  auto& turn = pivot.Add<RotateWhileHold>();
  turn.inactiveRotation = stance;
  turn.speed = 3.4f;  // The far end keeps pace with the finger.
  return pivot;
}

void AddPush(SceneObject& striker, SwingMotion& motion, const SwungWeapon& weapon) {
  auto& push = striker.Add<PushPuppetAlongSwing>();
  push.layerMask = LayerMaskUtility::BodySegment();
  push.swing = motion;
  push.unPinValue = weapon.unpin;
  push.power = weapon.push;
  push.lift = weapon.lift;
}

SceneObject& AddView(SceneObject& striker, Color trailColor) {
  SceneObject& view = striker.AddChild("View");
  // Has to be set before a model is added, since AddShape reads the parent's layer to decide on
  // shadows.
  view.SetLayer(LayerUtility::Weapon());
  view.Add<PopIn>();
  view.Add<Bobbing>().reach = {0, 0.02f, 0};
  auto& trail = view.Add<SwingTrail>();
  trail.from = 1.2f;
  trail.to = kStrikeDistance + 0.2f;
  trail.material = Material::Translucent(trailColor);
  return view;
}

}  // namespace

SwungParts AddSwing(SceneObject& root, const SwungWeapon& weapon) {
  AddWeaponRoot(root, weapon.id, InputTutorialId::HoldAndSwipe);
  SceneObject& striker = AddPivot(root, weapon.restingAngles).AddChild("Striker");
  AddStriker(striker);
  AddHitRewards(striker, weapon.rewards);
  auto& motion = striker.Add<SwingMotion>();
  motion.heft = weapon.heft;
  // Motion, rewards and impact effect all take the same cooldown, so that a hit is felt, paid and
  // shown in one rhythm.
  motion.cooldown = weapon.rewards.cooldown;
  AddPush(striker, motion, weapon);

  // A weapon left lying against the puppet must not fight by itself.
  SceneObject& edge = striker.AddChild("Edge");
  auto& grip = striker.Add<EnableWhileHold>();
  grip.target = edge;
  grip.overUiToo = true;
  return {AddView(striker, weapon.trail), striker, edge,
          AddImpact(root, striker, weapon.rewards.cooldown)};
}

void AddStraightEdge(const SwungParts& parts, float radius) {
  auto& capsule = parts.edge.Add<CapsuleCollider>();
  capsule.direction = Axis::Z;
  // The centre lies half the length ahead, at 3.5, so the capsule runs from the grip at 0 to 7.
  capsule.center = kForward * kEdgeLength / 2.f;
  capsule.height = kEdgeLength;
  capsule.radius = radius;
}

}  // namespace smithereens
