/*
 * Models the swung weapons from simple solids. Each is built upright, with heights along Y
 * measured from the grip, and LaidForward then tips the whole of it onto +Z. That turn also brings
 * whatever faces -Z to the top: the pickaxe's stud at height 4.15 and Z -0.26 ends up 0.26 above
 * the shaft.
 */
#include "content/weapons/swung/swung_models.h"

#include "content/weapons/swung/swung_builder.h"
#include "engine/geometry/solids.h"

namespace smithereens {
namespace {

constexpr int kSides = 16;
constexpr Paint kGold = Glossy(0xFFD23A);
constexpr Paint kSteel{Rgb(0xDCE6F2), 0.9f, 0.25f};

// They are modelled standing along +Y. Their far ends are oversized, against the perspective.
Shape LaidForward(const Shape& standing) { return standing.Turned(90, 0, 0); }

// Separate rings, not a spiral. Nine turns from 0.16 put the last ring at 0.16 + 8 * 0.11 = 1.04.
Shape Wrapping(float radius, float from, int turns, Paint paint) {
  constexpr float kPitch = 0.11f;
  return Torus(radius, 0.03f, 12, 5).At(0, from).Repeated(turns, kUp * kPitch).Painted(paint);
}

// Core and sleeves share these ends, so they stay concentric. The start at 1.05 lies just past the
// hilt's collar, which ends at 1.02.
Shape Beam(float radius) { return Capsule({0, 1.05f, 0}, {0, 4.7f, 0}, radius, 1.3f * radius, 12); }

}  // namespace

Shape BatModel() {
  const Outline profile{{0, 0},         {0.075f, 0},    {0.08f, 1.1f}, {0.11f, 1.7f},
                        {0.2f, 2.6f},   {0.29f, 3.4f},  {0.33f, 4.2f}, {0.32f, 4.5f},
                        {0.25f, 4.68f}, {0.13f, 4.77f}, {0, 4.8f}};
  // The two bands follow the slope of the wood about 0.008 outside it; any closer and they would
  // sink in. Change the profile and they must move too.
  return LaidForward({
      Lathe(profile, kSides).Graded(Glossy(0xE9A95B), Glossy(0xFFD596)),
      Ellipsoid({0.14f, 0.08f, 0.14f}, kSides).Painted(Glossy(0xE9A95B)),
      Cylinder(0.09f, 1).At(0, 0.08f).Painted(0xD22C43),
      Wrapping(0.08f, 0.16f, 9, 0xF5424F),
      Lathe({{0.225f, 2.75f}, {0.25f, 2.97f}}, kSides).Painted(Glossy(0xF5424F)),
      Lathe({{0.262f, 3.08f}, {0.275f, 3.19f}}, kSides).Painted(Glossy(0xFFFFFF)),
  });
}

Shape SwordModel() {
  // Turned with four sides and then flattened, this becomes a slim diamond in section. The capsule
  // along its middle is a hair thicker than the steel, 0.075 against 0.070 near the tip, and so
  // shows as a ridge.
  const Outline blade{{0, 0.85f}, {0.17f, 0.85f}, {0.33f, 4.1f}, {0, 5}};
  return LaidForward({
      Lathe(blade, 4).Scaled(1, 1, 0.22f).Faceted().Painted(kSteel),
      Capsule({0, 1.1f, 0}, {0, 3.9f, 0}, 0.045f, 0.075f, 8).Painted(Glossy(0x9FB0CC)),
      Tube(SmoothPath({{-0.42f, 0.95f, 0}, {0, 0.8f, 0}, {0.42f, 0.95f, 0}}), 0.07f).Painted(kGold),
      Ball(0.1f).At(0.44f, 0.96f).Paired().Painted(kGold),
      Ball(0.075f).At(0, 0.8f, -0.05f).Painted(Glossy(0xF5424F)),
      Cylinder(0.06f, 0.8f).Painted(0x6B3620),
      Wrapping(0.055f, 0.16f, 6, 0x8A4B2A),
      Ball(0.11f, kSides).Painted(kGold),
  });
}

Shape PickaxeModel() {
  const Path horn = SmoothPath({{0, 4.3f, 0}, {0.5f, 4.22f, 0}, {0.9f, 3.9f, 0}, {1.15f, 3.4f, 0}});
  return LaidForward({
      Capsule(Vec3(0), {0, 4.6f, 0}, 0.08f, 0.14f, kSides).Graded(0xC9833F, 0xE9A95B),
      Wrapping(0.08f, 0.1f, 8, 0x4C4670),
      Tube(horn, 0.23f, 0.015f, 8).Paired().Painted({Rgb(0xAEBDD6), 0.9f, 0.2f}),
      Box({0.46f, 0.66f, 0.52f}, 0.08f).At(0, 4.25f).Painted(Glossy(0x4C4670)),
      Ball(0.07f).At(0, 4.15f, -0.26f).Painted(kGold),
  });
}

Shape LaserHiltModel() {
  return LaidForward({
      Cylinder(0.1f, 0.85f, 0.04f, kSides).Painted(Glossy(0x37CDBE)),
      Wrapping(0.09f, 0.12f, 3, Glossy(0x1E8F8A)),
      Cone(0.11f, 0.22f, 0.21f, kSides).At(0, 0.8f).Painted(kSteel),
      Ball(0.05f).At(0, 0.6f, -0.09f).Painted(Glowing(0xFFD23A)),
  });
}

Shape LaserCoreModel() { return LaidForward(Beam(0.05f).Painted(Glowing(0xFFFFFF))); }

// Only the far side of each sleeve is drawn, so that the core stays white.
Shape LaserHaloModel() {
  // From the widest and faintest to the narrowest and strongest, all of them wider than the core's
  // 0.05.
  return LaidForward(Shape{Beam(0.24f).Painted(Glowing(0xFF4FD0, 0.18f)),
                           Beam(0.17f).Painted(Glowing(0xFF6FDA, 0.35f)),
                           Beam(0.11f).Painted(Glowing(0xFF4FD0, 0.95f))}
                         .InsideOut());
}

Shape PencilModel() {
  // Comes to 3.5. The wood ends at 4.05 and the lead runs from 4.03 to 4.33, so the two overlap
  // without a gap and the point just passes kStrikeDistance, where the drawing is placed.
  constexpr float kShoulder = kStrikeDistance - 0.8f;
  return LaidForward({
      Cylinder(0.085f, 0.3f, 0.04f, kSides).Painted(0xFF8FB1),
      Cylinder(0.092f, 0.22f, 0, kSides).At(0, 0.26f).Painted(kSteel),
      Cone(0.09f, kShoulder - 0.45f, 0.14f, 6).At(0, 0.45f).Faceted().Painted(kGold),
      Cone(0.135f, 0.55f, 0.05f).At(0, kShoulder).Painted(Matt(0xFFE3B8)),
      Cone(0.055f, 0.3f).At(0, kShoulder + 0.53f).Painted(0x4C4670),
  });
}

}  // namespace smithereens
