/*
 * Builds a pair of boxing gloves on springs that punch where the player taps. One tap listener on
 * the root serves the fire component and the aiming of both arms. Each arm carries a hand with the
 * glove and a harmful ball, a spring that can be stretched and a sleeve that stays put. The fire
 * component holds the two hands as left and right.
 */
#include "content/effects/effect_layers.h"
#include "content/weapons/ranged/ammunition_parts.h"
#include "content/weapons/striker_parts.h"
#include "content/weapons/weapons.h"
#include "core/helpers/layers.h"
#include "engine/geometry/solids.h"
#include "weapons/effects/flourishes.h"
#include "weapons/input/world_tap_listener.h"
#include "weapons/tap/hand_weapon.h"

namespace smithereens {
namespace {

constexpr Vec3 kRightWrist{0.72f, 1.3f, -4.5f};
constexpr Vec3 kGuard{0, 2.4f, 0};  // What the fists face before the first punch.
constexpr Paint kLeather = Glossy(0xF5424F);

// The wrist is at the origin. It is cocked up from +Z, or the player would see only its cuff.
Shape RightGlove() {
  // Distance from the axis, then height, starting and ending on the axis so that the mitt is
  // closed.
  const Outline mitt{{0, 0.16f},     {0.14f, 0.17f}, {0.22f, 0.33f},
                     {0.27f, 0.52f}, {0.22f, 0.7f},  {0, 0.78f}};
  const Path thumb = SmoothPath({{-0.1f, 0.25f, 0}, {-0.28f, 0.33f, 0}, {-0.33f, 0.48f, 0.04f}});
  return Shape{
      Lathe(Smooth(mitt), 18).Scaled(1, 1, 0.85f).Painted(kLeather),
      Ellipsoid({0.24f, 0.19f, 0.2f}, 14).At(0, 0.56f, 0.13f).Painted(kLeather),
      Tube(thumb, 0.095f, 0.085f, 10).Painted(Glossy(0xD22C43)),
      Tube(SmoothPath({{0.02f, 0.68f, -0.17f}, {0.12f, 0.63f, -0.185f}, {0.16f, 0.52f, -0.19f}}),
           0.02f)
          .Painted(Glowing(0xFFB0B0)),
      Cylinder(0.15f, 0.24f, 0.05f, 18).At(0, -0.04f).Painted(0xFFFFFF),
  }
      .Turned(42, 0, 0);
}

// Mirroring also moves the thumb, so that it points inwards on both hands.
Shape LeftGlove() { return RightGlove().Mirrored(); }

// One unit along +Z. The wire is flattened, since a punch stretches it several times over.
Shape Spring() {
  constexpr int kTurns = 9, kPointsPerTurn = 10;
  constexpr float kStretch = 2.5f;
  Path wire;
  // Ten points a turn are 36 degrees apart, and the last of the 91 completes the ninth turn.
  for (int i = 0; i <= kTurns * kPointsPerTurn; ++i) {
    wire.emplace_back(0.08f * OnCircle(360.f * i / kPointsPerTurn),
                      kStretch * InverseLerp(0, kTurns * kPointsPerTurn, i));
  }
  // The coil is made 2.5 long and pressed back to 1. That leaves the wire about 0.01 thick along
  // the spring but 0.026 across it, so it looks round again when a punch pulls it out.
  return Tube(wire, 0.026f, 0.026f, 5).Scaled(1, 1, 1 / kStretch).Painted(Glossy(0x9FB0CC));
}

// From the spring's foot to behind the player.
Shape Sleeve() {
  return Shape{Cylinder(0.12f, 2.5f, 0, 14).Painted(Glossy(0x3F8CFF)),
               Torus(0.12f, 0.035f, 14).Painted(Glossy(0xFFD23A))}
      .Pointed(-kForward);
}

void AddFist(SceneObject& root, Hand& hand) {
  // The ball hangs from the moving hand part, so it travels with the punch and not with the arm.
  SceneObject& fist = AddHarmfulBall(
      *hand.handPart, "Fist", 0.24f,
      {.passes = 2,
       .shatters = true,
       .push = 260,
       .unpin = 1.6f,
       .rewards = {.coins = 2, .haptic = HapticPresetType::MediumImpact, .cooldown = 0.3f}});
  fist.SetLocalPosition(kForward * 0.42f);
  auto& rebound = fist.Add<ReturnHandAfterCollision>();
  // Only the puppet throws the hand back; a touch of the scenery does not trigger the rebound.
  rebound.layerMask = kOnPuppet;
  rebound.hand = hand;

  SceneObject& impact = AddImpact(root, fist, 0.3f);
  AddFlash(impact, ParticleMesh::Bang, 0.55f);
  AddStars(impact, ParticleMesh::Star, 4, 0.8f, {Rgb(0xFFD23A), Rgb(0xFF8FB1), kWhite});
}

// `side` is 1 for the right arm and -1 for the left.
Hand& AddArm(SceneObject& root, WorldTapListener& taps, float side) {
  // Multiplying by the side mirrors the wrist: x is 0.72 on the right and -0.72 on the left, with
  // the same height and depth.
  SceneObject& arm = root.AddChild("Arm", kRightWrist * Vec3(side, 1, 1));
  arm.SetLayer(LayerUtility::Weapon());
  arm.SetForward(kGuard - arm.Position());
  auto& aim = arm.Add<RotateToDirection>();
  aim.rotatePart = arm;
  aim.tapListener = taps;
  auto& footwork = arm.Add<Bobbing>();
  footwork.period = 0.7f;
  // The phases are 0.25 and -0.25, so the two arms do not bob in step.
  footwork.phase = side / 4;

  auto& hand = arm.Add<Hand>();
  hand.handPart = arm.AddChild("Hand");
  // One unit behind the arm, and the spring is one unit long, so at rest it ends where the hand
  // begins.
  hand.stretchPart = arm.AddChild("Stretch", -kForward);
  SceneObject& glove = hand.handPart->AddChild("Glove");
  glove.Add<PopIn>();
  side > 0 ? AddShape(glove, "RightGlove", RightGlove) : AddShape(glove, "LeftGlove", LeftGlove);
  AddShape(*hand.stretchPart, "ArmSpring", Spring);
  // Has the same origin as the spring but is a separate child, so that stretching the spring
  // leaves the sleeve's length alone.
  AddShape(arm.AddChild("Shoulder", -kForward), "ArmSleeve", Sleeve);
  AddFist(root, hand);
  return hand;
}

}  // namespace

// Two gloves on springs, which jab in turn.
void BuildBoxingGloves(SceneObject& root) {
  AddWeaponRoot(root, WeaponId::Hand, InputTutorialId::Tap);
  auto& taps = root.Add<WorldTapListener>();
  // Taps on the scenery count as well, so a punch may miss the puppet.
  taps.tapWorldMask = kOnAnything;

  auto& fire = root.Add<FireForHandWeapon>();
  fire.tapListener = taps;
  fire.scaleObject = root;
  fire.moveDuration = 0.22f;
  fire.left = AddArm(root, taps, -1);
  fire.right = AddArm(root, taps, 1);
}

}  // namespace smithereens
