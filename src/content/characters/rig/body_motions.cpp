/*
 * Describes each body motion as a length, whether it loops, and a function from time to pose. The
 * function starts a fresh Poser at every call, so a pose depends on the time and the proportions
 * alone and moments can be asked for in any order. Curves set how strongly a phase acts, waves
 * give the rhythm, and Poser turns the sum into mirrored joint angles. In a looping motion the
 * waves must fit a whole number of times into the length, or the body jumps at the seam.
 */
#include "content/characters/rig/body_motions.h"

#include <algorithm>

#include "content/characters/rig/body_animations.h"
#include "engine/animation/curve.h"

namespace smithereens {
namespace {

constexpr float kLeftSide = -1, kRightSide = 1;
constexpr std::array kSides{kLeftSide, kRightSide};
constexpr float kWalkSpeed = 1;  // The pace that the steps are cut for, in units a second.

// A sine of that period, `lag` periods late.
float Wave(float time, float period, float lag = 0) {
  return std::sin(2 * kPi * (time / period - lag));
}

// 0 to 1 and back, once a period.
float Pulse(float time, float period, float lag = 0) {
  // The extra quarter period makes it start from 0: with a period of 1.2 it peaks at 0.6. A lag of
  // 0.2 moves that peak to 0.84.
  return 0.5f + 0.5f * Wave(time, period, lag + 0.25f);
}

// Poses a body in radians, in words that hold for either side: forward, out and bend.
class Poser {
 public:
  explicit Poser(const Proportions& proportions)
      : _armClearance(glm::radians(proportions.armSpread)), _elbowFlare(proportions.elbowFlare) {}

  operator BodyPose() const { return _pose; }

  // `turn` and `tip` are towards its right. Set the hips before the legs, which stay beneath them.
  struct Attitude {
    float lean = 0, turn = 0, tip = 0;
  };

  void Hips(Attitude attitude) {
    // Kept for Leg, which takes the hips' attitude back out of the thighs. Legs posed before this
    // would swing along with the pelvis.
    _hips = attitude;
    _pose.tilt = Quat(Angles(attitude));
  }
  void Chest(Attitude attitude) { _pose[HumanBone::Chest] = Angles(attitude); }
  void Head(Attitude attitude) { _pose[HumanBone::Head] = Angles(attitude); }
  void Shift(float sideways, float hop) { _pose.shift = {sideways, hop, 0}; }

  struct ArmPose {
    float forward = 0, out = 0, bend = 0, flare = 0;  // `flare` bends the elbow outwards.
  };

  void Arm(float side, ArmPose arm) {
    const bool right = side == kRightSide;
    // Small gestures still show on a body whose arms must be held out, at half their size. With an
    // armSpread of 14 degrees, or 0.244 radians, an `out` of 0.2 becomes 0.344, while 1.5 stays
    // 1.5. The two rules meet at twice the clearance.
    const float out = std::max(arm.out, _armClearance + arm.out / 2);
    _pose[right ? HumanBone::RightUpperArm : HumanBone::LeftUpperArm] = {-arm.forward, 0,
                                                                         side * out};
    _pose[right ? HumanBone::RightLowerArm : HumanBone::LeftLowerArm] = {
        -arm.bend, 0, side * arm.flare * _elbowFlare};
  }

  struct LegPose {
    float forward = 0, out = 0.04f;
    float fold = 0;   // Shortens the leg, keeping the foot under the hip and level.
    float point = 0;  // Lowers the toes.
  };

  // The thigh turns back by `fold`, the knee forward by twice that and the foot back by it again,
  // so the angles cancel and the sole stays level: a fold of 0.3 gives -0.3, 0.6 and -0.3. The
  // foot stays under the hip as far as thigh and shin are equally long. `forward` is undone at the
  // ankle too, which leaves `point` as the only pitch of the foot.
  void Leg(float side, LegPose leg) {
    using enum HumanBone;
    const bool right = side == kRightSide;
    _pose[right ? RightUpperLeg : LeftUpperLeg] = {-leg.forward - leg.fold - _hips.lean,
                                                   side * 0.15f - _hips.turn,
                                                   side * leg.out + _hips.tip};
    _pose[right ? RightLowerLeg : LeftLowerLeg].x = 2 * leg.fold;
    _pose[right ? RightFoot : LeftFoot].x = leg.forward - leg.fold + leg.point;
  }

 private:
  static Vec3 Angles(Attitude attitude) { return {attitude.lean, attitude.turn, -attitude.tip}; }

  float _armClearance;
  float _elbowFlare;
  Attitude _hips;
  BodyPose _pose;
};

}  // namespace

// Bobs on its knees, sways from foot to foot and looks about.
BodyMotion IdleMotion(const Proportions& proportions) {
  const Curve<> glance{{0, 0},        {1.6f, 0},  {2, 0.45f}, {2.8f, 0.45f},
                       {3.3f, -0.4f}, {4, -0.4f}, {4.4f, 0},  {7.2f, 0}};
  // 7.2 seconds hold three sways of 2.4 and six bobs of 1.2, and the glance begins and ends at 0,
  // so the loop closes smoothly.
  return {7.2f, true, [=](float t) {
            Poser body(proportions);
            const float sway = Wave(t, 2.4f), bob = Pulse(t, 1.2f), trail = Pulse(t, 1.2f, 0.2f);
            body.Shift(0.04f * sway, 0);
            body.Hips({.tip = -0.04f * sway});
            body.Chest({0.05f * trail, glance(t) / 3, 0.08f * Wave(t, 2.4f, 0.08f)});
            body.Head({0.07f * trail - 0.1f, glance(t), 0.06f * Wave(t, 2.4f, 0.2f)});
            for (const float side : kSides) {
              body.Arm(side, {0.08f * side * sway, 0.2f + 0.2f * trail, 0.3f + 0.25f * bob});
              // Both legs slant against the sway to hold the feet in place: on default legs, 0.88
              // long, 0.04 radians carries a foot back by about 0.035 of the 0.04 that the hips
              // shift.
              body.Leg(side, {.out = 0.09f - 0.04f * side * sway, .fold = 0.1f + 0.2f * bob});
            }
            return body;
          }};
}

// Out of a crouch, and shakes its head clear.
BodyMotion GetUpMotion(const Proportions& proportions) {
  const Curve<> crouch{{0, 1}, {0.25f, 1}, {0.7f, 0}, {1.4f, 0.1f}};
  const Curve<> dizziness{{0.5f, 0}, {0.75f, 1}, {1.4f, 0}};
  return {1.4f, false, [=](float t) {
            Poser body(proportions);
            const float low = crouch(t);
            body.Hips({.lean = 0.5f * low});
            body.Chest({.lean = 0.3f * low});
            // The trunk leans 0.8 forward in the full crouch and the head takes back half of it.
            // The shaking peaks at 0.75, just after the body is up at 0.7.
            body.Head({.lean = -0.4f * low, .turn = 0.6f * dizziness(t) * Wave(t, 0.28f)});
            for (const float side : kSides) {
              body.Arm(side, {low, 0.3f + 0.5f * dizziness(t), 0.5f});
              body.Leg(side, {.out = 0.12f, .fold = 0.1f + 0.6f * low});
            }
            return body;
          }};
}

// A jaunty march: high knees, big arms and a rolling head.
BodyMotion WalkMotion(const Proportions& proportions) {
  const float cycle = 0.5f + 0.38f * proportions.HipHeight();
  // A foot is on the floor for half a cycle and passes from in front of the hip to behind it, so a
  // quarter of the cycle's distance lies on either side. Divided by the hip height, that is
  // roughly an angle. The default hips at 1.08 give a cycle of 0.91 and a reach of 0.23; the cap
  // of 0.5 matters only for hips below about 0.35.
  const float reach = std::min(0.5f, 1.1f * kWalkSpeed * cycle / (4 * proportions.HipHeight()));
  return {cycle, true, [=](float t) {
            Poser body(proportions);
            // `roll` runs a quarter cycle ahead of `step`, so it is positive just while the right
            // leg swings forward. That lifts each foot on its way forward and leaves the other one
            // standing, with the body shifted over it.
            const float step = Wave(t, cycle), roll = Wave(t, cycle, -0.25f);
            body.Shift(-0.03f * roll, 0);
            body.Hips({0.03f, -0.15f * step, -0.05f * roll});
            body.Chest({-0.04f, 0.35f * step, -0.03f * roll});
            // The turns of hips, chest and head, -0.15, 0.35 and -0.18, add up to 0.02, so the
            // face keeps pointing ahead while the shoulders swing.
            body.Head({0.08f * Pulse(t, cycle / 2, 0.2f) - 0.08f, -0.18f * step,
                       0.13f * Wave(t, cycle, -0.15f)});
            for (const float side : kSides) {
              const float swing = side * step, lift = std::max(0.f, side * roll);
              body.Arm(side, {-0.75f * swing, 0.25f, 0.75f - 0.45f * side * Wave(t, cycle, 0.08f)});
              body.Leg(side, {.forward = reach * swing + 0.15f * lift,
                              .fold = 0.05f + 0.25f * swing * swing + 0.65f * lift,
                              .point = 0.25f * lift - 0.2f * std::max(0.f, swing)});
            }
            return body;
          }};
}

// Leans away to lift the right hand clear of the head, and bounces as it waves.
BodyMotion WavingMotion(const Proportions& proportions) {
  const Curve<> raised{{0, 0}, {0.3f, 1}, {1.7f, 1}, {2, 0}};
  return {2, false, [=](float t) {
            Poser body(proportions);
            const float up = raised(t), wave = up * Wave(t, 0.42f);
            body.Shift(0.06f * up, 0);
            body.Hips({.tip = -0.1f * up});
            body.Chest({.tip = -0.16f * up - 0.04f * wave});
            body.Head({-0.1f, 0, -0.12f * up + 0.05f * wave});
            // The forearm's flare lags 0.12 of a period behind the upper arm, about 0.05 seconds,
            // so the hand trails the wave. `up` scales the lift, so the arm is back down at both
            // ends of the clip.
            body.Arm(kRightSide, {0.25f * up, 1.65f * up + 0.15f * wave, 0.15f,
                                  0.5f * up + 0.6f * up * Wave(t, 0.42f, 0.12f)});
            body.Arm(kLeftSide, {-0.2f * up, 0.5f * up, 0.7f, -0.5f * up});
            for (const float side : kSides) {
              body.Leg(side,
                       {.out = 0.1f - 0.05f * side * up, .fold = 0.08f + 0.2f * Pulse(t, 0.42f)});
            }
            return body;
          }};
}

// Uses the same step and roll as the walk, on a shorter cycle: 0.52 seconds for the default hips.
BodyMotion RunMotion(const Proportions& proportions) {
  const float cycle = 0.3f + 0.2f * proportions.HipHeight();
  return {cycle, true, [=](float t) {
            Poser body(proportions);
            const float step = Wave(t, cycle), roll = Wave(t, cycle, -0.25f);
            // Squaring gives two hops a cycle, highest when the legs are furthest apart and 0 as
            // they pass each other.
            body.Shift(0, 0.26f * step * step);
            body.Hips({0.22f, -0.15f * step});
            body.Chest({0.1f, 0.35f * step});
            // Leaning back by 0.35 offsets the 0.32 that hips and chest lean forward, which keeps
            // the gaze level.
            body.Head({-0.35f, -0.18f * step});
            for (const float side : kSides) {
              const float swing = side * step, lift = std::max(0.f, side * roll);
              body.Arm(side, {0.1f - swing, 0.35f, 1.4f});
              body.Leg(side, {.forward = 0.65f * swing - 0.1f,
                              .fold = 0.25f + 0.75f * lift,
                              .point = -0.4f * swing});
            }
            return body;
          }};
}

// Jerks into a star off the floor. It is at full strength at once, since every shock restarts it.
BodyMotion ElectricityMotion(const Proportions& proportions) {
  const Curve<> charge{{0, 1}, {0.7f, 1}, {1, 0}};
  return {1, false, [=](float t) {
            Poser body(proportions);
            const float on = charge(t);
            // Callers pass differing periods so that the parts of the body shake out of step with
            // each other.
            const auto jolt = [&](float period, float lag = 0) {
              return on * Wave(t, period, lag);
            };
            body.Shift(0.05f * jolt(0.11f), on * 0.2f + 0.06f * jolt(0.15f));
            body.Hips({.tip = 0.07f * jolt(0.19f)});
            body.Chest({-0.2f * on, 0.2f * jolt(0.17f), -0.12f * jolt(0.13f)});
            body.Head({-0.1f * on, 0.25f * jolt(0.12f), 0.16f * jolt(0.16f)});
            for (const float side : kSides) {
              // A fifth of a period late on the right and early on the left, so the two sides do
              // not mirror each other.
              const float lag = side / 5;
              body.Arm(side, {0.2f * jolt(0.14f, lag), 1.4f * on + 0.3f * jolt(0.18f, lag), 0.2f,
                              0.4f * on + 0.6f * jolt(0.13f, lag)});
              body.Leg(side, {0.2f * jolt(0.15f, lag), 0.45f * on + 0.1f * jolt(0.12f, lag),
                              0.2f + 0.15f * jolt(0.17f, lag), 0.5f * on});
            }
            return body;
          }};
}

// A pitcher's wind-up on one leg, a side-arm whip that clears the head, and a gloating jig.
BodyMotion ThrowMotion(const Proportions& proportions) {
  constexpr float kAt = kThrowReleaseTime;
  // The phases overlap around the release at 0.9: the wind-up peaks at 0.76, where the whip
  // starts, and is gone by 0.9, while the whip peaks at 0.98. The gloating starts at 1.4, before
  // the whip has died away at 1.55, and ends with the clip at 2.6.
  const Curve<> windUp{{0, 0}, {kAt - 0.35f, 0.9f}, {kAt - 0.14f, 1}, {kAt, 0}};
  const Curve<> whip{{kAt - 0.14f, 0}, {kAt + 0.08f, 1}, {kAt + 0.3f, 0.9f}, {kAt + 0.65f, 0}};
  const Curve<> gloat{{kAt + 0.5f, 0}, {kAt + 0.75f, 1}, {kAt + 1.4f, 1}, {kAt + 1.7f, 0}};
  return {
      kAt + 1.7f, false, [=](float t) {
        Poser body(proportions);
        const float back = windUp(t), fore = whip(t), glee = gloat(t);
        const float hop = glee * Pulse(t, 0.36f);
        body.Shift(0.08f * back, 0.16f * hop);
        body.Hips({0.25f * fore - 0.12f * back, 0.15f * back - 0.25f * fore, 0.1f * back});
        body.Chest({0.3f * fore - 0.2f * (back + glee), 0.25f * back - 0.4f * fore, -0.2f * back});
        // The head turns against the trunk to keep facing ahead. Fully wound up, hips and chest
        // turn 0.4 to the right and the head 0.4 to the left; in the whip it makes up 0.6 of their
        // 0.65.
        body.Head(
            {0.2f * back - 0.45f * fore, 0.6f * fore - 0.4f * back, 0.15f * glee * Wave(t, 0.72f)});
        body.Arm(kRightSide,
                 {1.4f * fore - 0.25f * back, 1.5f * (back + glee) + 0.9f * fore + 0.3f * hop, 0.2f,
                  0.8f * back + 0.7f * glee});
        body.Arm(kLeftSide,
                 {0.6f * back - 0.8f * fore, 0.7f * (back + fore) + 1.5f * glee + 0.3f * hop,
                  0.2f + 0.4f * fore, 0.7f * glee});
        // In the jig the knees bend to 0.4 between hops and straighten to 0.15 at the top of each.
        const float squat = 0.15f + 0.25f * (glee - hop);
        // The wind-up folds the left leg by 0.7 more but the right by only 0.1, leaving the right
        // one to stand on.
        body.Leg(kLeftSide, {0.5f * back + 0.3f * fore, 0.1f, squat + 0.7f * back + 0.2f * fore});
        body.Leg(kRightSide, {-0.5f * fore, 0.1f, squat + 0.1f * back, 0.6f * fore});
        return body;
      }};
}

// Ducks for breath, then rears back with its arms flailing and its feet drumming.
BodyMotion ScreamMotion(const Proportions& proportions) {
  // The howl starts rising at 0.2, when the duck is deepest, and is full at 0.38, when the duck is
  // over.
  const Curve<> duck{{0, 0}, {0.2f, 1}, {0.38f, 0}};
  const Curve<> howl{{0.2f, 0}, {0.38f, 1}, {1.4f, 1}, {1.8f, 0}};
  return {1.8f, false, [=](float t) {
            Poser body(proportions);
            const float low = duck(t), loud = howl(t);
            body.Hips({.lean = 0.2f * low});
            body.Chest({.lean = 0.35f * low - 0.25f * loud});
            body.Head({0.2f * low - 0.25f * loud, 0.35f * loud * Wave(t, 0.3f)});
            for (const float side : kSides) {
              // The sign of `side` puts the arms in opposite phase. Cutting off the negative half
              // below makes the knees fold in turn, each while its own arm is flung outwards.
              const float flail = loud * side * Wave(t, 0.3f);
              body.Arm(side, {0.5f * low + 0.3f * loud, 1.5f * loud + 0.3f * flail,
                              0.3f + 1.3f * low, 0.6f * loud + 0.4f * flail});
              body.Leg(side,
                       {.out = 0.16f, .fold = 0.12f + 0.4f * low + 0.6f * std::max(0.f, flail)});
            }
            return body;
          }};
}

}  // namespace smithereens
