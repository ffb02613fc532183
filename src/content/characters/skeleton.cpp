/*
 * Builds the bones of each body part from a character's proportions and skeleton style. BonesOf
 * picks the builder: limb bones hang from their joint at the origin down -Y, while the spine, ribs
 * and pelvis are placed by the body's own heights. SkullOf and FitToSkull read the same radii and
 * height, so a drawing made for a unit skull lands on the real one. A style may bring its own
 * forearm or skull, which replaces the built one.
 */
#include "content/characters/skeleton.h"

#include <algorithm>

#include "content/characters/face/expressions.h"
#include "content/characters/tailoring.h"

namespace smithereens {
namespace {

// The shaft runs from y = -length up to 0. The knobs are 1.33 times the radius but capped by
// length, so that a short bone does not end in huge balls: with a radius of 0.05 and a length of
// 0.4 the cap of 0.052 wins over 0.0665.
Shape LongBone(float length, const SkeletonStyle& style) {
  const float radius = style.thickness;
  const float knob = std::min(radius * 1.33f, 0.022f + length * 0.075f);
  const Shape knobs = Ball(knob, 7).At(knob * 0.58f, -radius * 0.7f).Paired();
  // The first pair of knobs sits 0.7 radius below the top. The step of 1.4 radius - length puts
  // the second pair at 0.7 radius - length, just as far inside the lower end.
  Shape bone = Shape{Lathe({{radius, -length}, {radius, 0}}, 8),
                     knobs.Repeated(2, {0, 1.4f * radius - length, 0})}
                   .Painted(style.paint);
  if (!style.stripes) return bone;
  const Shape stripe =
      Lathe({{radius * 1.1f, -0.018f}, {radius * 1.1f, 0.018f}}, 8).Warped([](Vec3 p) {
        // Lifts one side of the ring and lowers the other, so the stripe runs aslant.
        return p + kUp * (p.x * 0.5f);
      });
  // Stripes keep clear of both ends. A length of 0.4 gets four, at 0.09, 0.165, 0.24 and 0.315; a
  // length under 0.16 gets none.
  for (float y = 0.09f; y < length - 0.07f; y += 0.075f)
    bone += stripe.At(0, -y).Painted(*style.stripes);
  return bone;
}

Shape Forearm(Proportions::Limb limb, const SkeletonStyle& style) {
  // A forearm of the style's own is used as it is: neither the limb's length, handSize nor the
  // paint is applied to it.
  if (!style.forearm.IsEmpty()) return style.forearm;
  Shape hand = Ellipsoid({0.065f, 0.065f, 0.04f}, 8);
  // Three fingers fan out 30 degrees apart; the one at 82 degrees is the thumb.
  for (float angle : {-30.f, 0.f, 30.f, 82.f}) {
    hand += Capsule({0, -0.05f, 0}, {0, -0.145f, 0}, 0.018f, 0.024f, 5).Turned(0, 0, angle);
  }
  // The bone stops 0.06 above the palm's centre, just inside the palm's radius of 0.065 when
  // handSize is 1.
  return LongBone(limb.length - 0.06f, style) +
         hand.Scaled(style.handSize).At(0, -limb.length).Painted(style.paint);
}

Shape Foot(const Proportions& p) {
  Shape foot;
  for (float angle : {-28.f, -14.f, 0.f}) {
    // Each toe bone starts on the Y axis, so turning it about Y leaves the start at the ankle and
    // swings only the tip.
    foot +=
        Capsule({0, p.ankleHeight * 0.75f, 0}, {0, 0.085f, -0.48f * p.footLength}, 0.03f, 0.04f, 6)
            .Turned(0, angle, 0);
  }
  return foot;
}

Shape Spine(float from, float to) {
  // Rounds the number of vertebrae down, then stretches the step so that they fill the span
  // exactly: 0.4 / 0.095 gives 4, each 0.1 high. The minimum of 1 keeps a short span from dividing
  // by zero.
  const int count = std::max(1, static_cast<int>((to - from) / 0.095f));
  const float step = (to - from) / count;
  return Lathe({{0, 0}, {0.055f, step * 0.2f}, {0.055f, step * 0.8f}, {0, step}}, 7)
      .At(0, from, 0.04f)
      .Repeated(count, kUp * step);
}

Shape RibCage(const Proportions& p, const SkeletonStyle& style) {
  const float gap = p.chest.length * 0.21f, top = p.NeckHeight() - p.chest.length * 0.36f;
  const float widest = p.chest.radius * 0.68f, depth = 0.8f;
  const float shoulders = p.NeckHeight() - p.shoulderDrop;
  Shape cage = {
      Spine(p.WaistHeight(), p.NeckHeight() + 0.1f),
      Capsule({0, top, -widest * depth * 0.82f}, {0, top - 1.9f * gap, -widest * depth}, 0.036f,
              0.03f, 6),
      Tube(ToPath(Bow({-p.shoulderWidth, shoulders}, {p.shoulderWidth, shoulders}, 0.05f, 4)),
           0.028f, 0.028f, 6)};
  // The spine, breastbone and collarbone are painted before the ribs join them, because the ribs
  // bring colours of their own.
  cage = cage.Painted(style.paint);
  // The ribs widen downwards, to 0.84, 0.92 and 1 times the widest radius. The middle one keeps
  // the bone's paint; the other two take the stripes' paint if the style has one.
  for (int i = 0; i < 3; ++i) {
    cage += Torus(widest * (0.84f + 0.08f * i), style.thickness * 0.76f, 14, 5)
                .Scaled(1, 1, depth)
                .Turned(-12, 0, 0)
                .At(0, top - gap * i)
                .Painted(i == 1 ? style.paint : style.stripes.value_or(style.paint));
  }
  return cage;
}

// The spine ends at the waist, where the rib cage's spine begins, so the two must go on using the
// same height. The wings follow the stance within limits: 0.15 gives 0.135, and anything above
// about 0.22 stays at 0.2.
Shape Pelvis(const Proportions& p) {
  const float wing = std::clamp(p.stance * 0.9f, 0.1f, 0.2f);
  return {Spine(p.HipHeight() + 0.05f, p.WaistHeight()),
          Ellipsoid(Vec3(1, 0.48f, 0.6f) * wing, 10)
              .Turned(0, 0, 28)
              .At(wing * 0.74f, p.HipHeight() + 0.06f)
              .Paired()};
}

}  // namespace

Shape SkullOf(const SkeletonStyle& style) {
  // A ready-made skull is only lifted into place, not scaled. Its style still needs skullRadii
  // that match it, since FitToSkull sizes the teeth and the rest of the drawing by them.
  if (!style.skull.IsEmpty()) return style.skull.At(0, style.skullHeight);
  const Outline profile{{0, -1},        {0.4f, -0.93f},  {0.63f, -0.72f},
                        {0.72f, -0.5f}, {0.93f, -0.24f}, {0.99f, 0.16f},
                        {0.85f, 0.6f},  {0.5f, 0.9f},    {0, 1}};
  return Bulb(profile, 1, 22)
      .Scaled(style.skullRadii)
      .At(0, style.skullHeight)
      .Painted(style.paint);
}

Shape FitToSkull(const Shape& drawing, const SkeletonStyle& style) {
  return drawing.Scaled(style.skullRadii.x, style.skullRadii.y, 1).At(0, style.skullHeight);
}

Shape BonesOf(const CharacterDescription& character, BodyPart part) {
  using enum HumanBone;
  const Proportions& p = character.proportions;
  const SkeletonStyle& style = character.skeleton;
  switch (part) {
    case Hips:
      return Pelvis(p).Painted(style.paint);
    case Chest:
      return RibCage(p, style);
    case Head: {
      const Shape skull = SkullOf(style);
      return skull + Relief(skull).Lay(FitToSkull(DrawSkull(character.face.teeth), style));
    }
    case LeftUpperArm:
    case RightUpperArm:
      return LongBone(p.upperArm.length, style);
    case LeftLowerArm:
    case RightLowerArm:
      return Forearm(p.forearm, style);
    case LeftUpperLeg:
    case RightUpperLeg:
      return LongBone(p.thigh.length, style);
    case LeftLowerLeg:
    case RightLowerLeg:
      return LongBone(p.shin.length, style);
    case LeftFoot:
    case RightFoot:
      return Foot(p).Painted(style.paint);
  }
  return {};
}

}  // namespace smithereens
