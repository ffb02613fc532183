/*
 * Builds the shapes of thrown and fired things out of simple solids, each painted on its own and
 * then joined. The small helpers lay a solid along +X for the side views, and Ahead turns the
 * finished side view to face +Z. Shapes that are already upright or drawn along +Z skip that last
 * turn. The functions share nothing but constants, so they can be called in any order. HoldGun
 * puts the muzzle straight ahead of the gun's origin, which is why the barrels stay centred on the
 * axis.
 */
#include "content/weapons/ranged/ranged_models.h"

#include "engine/geometry/modelling.h"

// Most are drawn from the side, as in their pictures, with +X ahead.
namespace smithereens {
namespace {

constexpr int kSides = 16;  // They are seen from twice as near as the puppet.

constexpr Paint kGunmetal{Rgb(0x57507F), 0.5f};
constexpr Paint kInk = 0x2E2150;
constexpr Paint kSteel = Glossy(0xDCE6F2);
constexpr Paint kPewter = Glossy(0xAEBDD6);
constexpr Paint kYellow = Glossy(0xFFD23A);
constexpr Paint kRed = Glossy(0xF5424F);
constexpr Paint kOrange = Glossy(0xFF8A1F);
constexpr Paint kArmyGreen{Rgb(0x66B83F), 0.6f};

// A quarter turn about the vertical: a muzzle at x 0.54 ends up at z 0.54, and heights stay as
// they are.
Shape Ahead(const Shape& sideView) { return sideView.Turned(0, -90, 0); }

// Spans exactly from one x to the other, so `to` must be the greater. The cylinder is turned
// before it is moved; the other way round, the shift would be turned too. Very thin discs pass an
// edge radius of 0, since the default rounding at both ends would take 0.03 of their length.
Shape Barrel(float from, float to, float radius, float edgeRadius = 0.015f) {
  return Cylinder(radius, to - from, edgeRadius, kSides).Pointed(kRight).At(from, 0);
}

// In a profile, the first number is the distance from the axis and the second the place along it,
// which becomes x. Profiles start and end at 0 from the axis, so that the solid is closed.
Shape Revolved(const Outline& profile, int sides = kSides) {
  return Lathe(profile, sides).Pointed(kRight);
}

Shape Hoop(float x, float radius, float thickness) {
  return Torus(radius, thickness, kSides, 6).Pointed(kRight).At(x, 0);
}

// A round boss that goes right through, and so shows on both sides.
Shape Stud(float radius, float width) {
  // Shifting by half the width before the turn centres it: a width of 0.37 reaches from -0.185 to
  // 0.185 across the model.
  return Cylinder(radius, width, radius / 5, kSides).At(0, -width / 2).Pointed(kForward);
}

// Hangs from the origin, raked backwards.
Shape Grip(float width, float length, float rake) {
  // Moved down by half its length first, so that the rake swings it about its top. With a length
  // of 0.42 and a rake of 12, the foot lands about 0.09 behind the top. A negative rake leans it
  // forwards, as on the launcher's front grip.
  return RoundedBox({width, length, width * 0.75f}, width * 0.25f)
      .At(0, -length / 2)
      .Turned(0, 0, -rake);
}

Shape TriggerGuard(float radius) { return Tube(ToPath(Arc(Vec2(radius), -130, 20, 6)), 0.016f); }

}  // namespace

Shape TennisBallModel() {
  constexpr int kSteps = 36;
  Path seam;
  // The last step repeats the first point, at a full turn, and so closes the seam.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = 2 * kPi * i / kSteps;
    // The height swings twice in each turn, which gives the seam its two lobes on either side.
    const Vec3 lobes(0.72f * std::cos(t) + 0.28f * std::cos(3 * t),
                     0.72f * std::sin(t) - 0.28f * std::sin(3 * t), 0.9f * std::sin(2 * t));
    // Normalizing puts each point at the same depth. The seam runs 0.007 below the surface and is
    // 0.015 thick, so 0.008 of it stands out of the felt.
    seam.push_back(Normalize(lobes) * (kTennisBallRadius - 0.007f));
  }
  return {Ball(kTennisBallRadius, 20).Painted({Rgb(0xCDEB3A), 0.1f, 0.15f}),
          Tube(seam, 0.015f, 0.015f, 4).Painted({kWhite, 0, 0.3f})};
}

Shape KnifeModel() {
  Outline blade = Smooth({{-0.1f, -0.11f}, {0.12f, -0.11f}, {0.33f, -0.05f}, {0.46f, 0.07f}});
  // Added after the smoothing, so that this corner stays sharp and the back of the blade stays
  // straight.
  blade.emplace_back(-0.1f, 0.07f);
  return Ahead({
      Extrude(blade, 0.035f, 0.014f).Graded({kWhite, 0.9f, 0.5f}, {Rgb(0xB4C4DE), 0.9f, 0.2f}),
      Box({0.04f, 0.19f, 0.085f}, 0.015f).At(-0.1f, -0.015f).Painted(kPewter),
      RoundedBox({0.34f, 0.125f, 0.08f}, 0.036f).At(-0.28f, 0.01f).Painted(0x74381E),
      Rod({-0.35f, 0.01f, -0.044f}, {-0.35f, 0.01f, 0.044f}, 0.018f)
          .Repeated(2, {0.14f, 0, 0})
          .Painted(kSteel),
  });
}

Shape IronModel() {
  // Narrows the iron towards its tip with the square of the distance, so the sides curve. Halfway,
  // at x 0.11, 77% of the width is left; at x 0.37 it would be 8%.
  const auto toPoint = [](Vec3 p) {
    const float nose = InverseLerp(-0.15f, 0.37f, p.x);
    return Vec3(p.x, p.y, p.z * (1 - 0.92f * nose * nose));
  };
  // Lowers the body towards the nose and draws in its sides with height. Heights are scaled from y
  // 0, so the body is raised by 0.1 before this warp; its underside then stays close to the sole
  // while the top slopes down.
  const auto toSlope = [](Vec3 p) {
    const float nose = InverseLerp(-0.05f, 0.34f, p.x);
    return Vec3(p.x, p.y * (1 - 0.75f * nose * nose), p.z * (1 - 0.9f * p.y));
  };
  const Path handle = SmoothPath({{0.13f, 0.13f, 0},
                                  {0.04f, 0.31f, 0},
                                  {-0.14f, 0.35f, 0},
                                  {-0.25f, 0.32f, 0},
                                  {-0.26f, 0.16f, 0}});
  const Shape iron{
      RoundedBox({0.72f, 0.055f, 0.42f}, 0.025f, 0.09f).Warped(toPoint).Painted(kSteel),
      RoundedBox({0.66f, 0.22f, 0.38f}, 0.05f, 0.09f)
          .At(0, 0.1f)
          .Warped(toSlope)
          .Warped(toPoint)
          .Painted(Glossy(0x37CDBE)),
      Tube(handle, 0.045f, 0.05f, 8).Painted(kGunmetal),
      Stud(0.05f, 0.37f).At(-0.12f, 0.11f).Painted(Glossy(0xFFFFFF)),
      Ball(0.03f).At(0.03f, 0.36f).Painted(kRed),
  };
  // Lowered so that the origin lies inside the body and not at the sole. Whatever turns the model
  // turns it about that point.
  return Ahead(iron.At(0, -0.15f));
}

Shape GrenadeModel() {
  constexpr Vec2 kRadii{0.165f, 0.205f};
  Shape grenade = Ellipsoid({kRadii.x, kRadii.y, kRadii.x}, 12).Painted(0x2F6B2A);
  // Four rows of eight knobs. Their width shrinks with the cosine of the latitude, as the girth of
  // the body does: 0.112 at 18 degrees but 0.073 at 52. That keeps the gaps between them in
  // proportion. They sit 0.008 deep, and have to be moved out before they are ringed.
  for (const float latitude : {-52.f, -18.f, 18.f, 52.f}) {
    const Vec2 out = OnCircle(latitude);
    grenade += Box({0.06f, 0.092f, 0.118f * out.x}, 0.02f)
                   .Turned(0, 0, latitude * 0.85f)
                   .At(Vec3(out * (kRadii - 0.008f), 0))
                   .Ringed(8)
                   .Painted(kArmyGreen);
  }
  const Path lever =
      SmoothPath({{0, 0.3f, 0}, {0.11f, 0.27f, 0}, {0.2f, 0.15f, 0}, {0.225f, 0, 0}});
  grenade += Cylinder(0.06f, 0.12f, 0.015f, 10).At(0, 0.18f).Painted(kPewter);
  // Doubling the depth turns the round tube into a flat strap.
  grenade += Tube(lever, 0.022f, 0.018f, 6).Scaled(1, 1, 2).Painted(kPewter);
  grenade += Torus(0.06f, 0.013f, 12, 5).Pointed(kForward).At(-0.11f, 0.26f).Painted(kYellow);
  return grenade;
}

// The yellow band is 0.225 wide on a body of 0.2, so it stands out by 0.0125 on both sides.
// Details on the other guns show in the same way.
Shape ToyPistolModel() {
  return Ahead({
      RoundedBox({0.66f, 0.24f, 0.2f}, 0.08f).At(0.1f, 0).Painted(Glossy(0x2FA8F5)),
      RoundedBox({0.32f, 0.07f, 0.225f}, 0.033f).At(0.04f, 0).Painted(kYellow),
      Barrel(0.4f, 0.54f, 0.085f, 0.03f).Painted(kRed),
      Hoop(0.42f, 0.09f, 0.022f).Painted(kSteel),
      Barrel(-0.28f, -0.2f, 0.06f, 0.025f).Painted(kRed),
      Box({0.07f, 0.07f, 0.04f}, 0.015f).At(0.32f, 0.14f).Painted(kYellow),
      Grip(0.19f, 0.42f, 12).At(-0.07f, -0.05f).Painted(kOrange),
      TriggerGuard(0.12f).At(0.07f, -0.14f).Painted(kYellow),
  });
}

// The scope is drawn around the axis like a barrel and raised as a whole. Its glowing lens starts
// 0.006 behind the tube, or the tube's end would hide it.
Shape RifleModel() {
  constexpr Paint kWood{Rgb(0xD48B42), 0.45f};
  const Outline stock{{-0.18f, 0.06f}, {-0.52f, 0.03f}, {-0.52f, -0.22f}, {-0.18f, -0.07f}};
  const Outline magazine{{0.06f, -0.05f}, {0.09f, -0.22f}, {0.17f, -0.37f},
                         {0.3f, -0.3f},   {0.23f, -0.19f}, {0.21f, -0.05f}};
  return Ahead({
      RoundedBox({0.5f, 0.18f, 0.13f}, 0.035f).At(0.05f, -0.005f).Painted(kGunmetal),
      Extrude(stock, 0.1f, 0.03f).Painted(kWood),
      Extrude(magazine, 0.085f, 0.02f).Painted(kGunmetal),
      Grip(0.1f, 0.26f, 14).At(-0.09f, -0.05f).Painted(kWood),
      TriggerGuard(0.075f).At(-0.01f, -0.1f).Painted(kPewter),
      RoundedBox({0.28f, 0.14f, 0.135f}, 0.05f).At(0.43f, -0.005f).Painted(kWood),
      Barrel(0.55f, 0.78f, 0.03f).Painted(kPewter),
      Barrel(0.73f, 0.81f, 0.045f).Painted(kGunmetal),
      Box({0.14f, 0.06f, 0.04f}).At(0.04f, 0.1f).Painted(kInk),
      Shape{Barrel(-0.1f, 0.2f, 0.042f).Painted(kPewter),
            Barrel(0.14f, 0.23f, 0.055f).Painted(kPewter),
            Barrel(-0.106f, -0.09f, 0.03f, 0).Painted(Glowing(0x7FE9FF))}
          .At(0, 0.155f),
  });
}

// The dark disc at the back reaches 0.005 beyond the rear collar and is narrower than it, so the
// tube looks open.
Shape LauncherModel() {
  return Ahead({
      Barrel(-0.33f, 0.45f, 0.135f).Painted(kArmyGreen),
      Barrel(0, 0.07f, 0.143f, 0.006f).Painted(kYellow),
      Barrel(0.38f, 0.49f, 0.175f, 0.035f).Painted(kGunmetal),
      Barrel(-0.4f, -0.29f, 0.175f, 0.035f).Painted(kGunmetal),
      Barrel(-0.405f, -0.39f, 0.115f, 0).Painted(kInk),
      Box({0.08f, 0.11f, 0.06f}, 0.02f).At(0.2f, 0.17f).Painted(kSteel),
      Grip(0.14f, 0.34f, 8).At(-0.05f, -0.08f).Painted(kGunmetal),
      Grip(0.1f, 0.24f, -6).At(0.26f, -0.08f).Painted(kGunmetal),
  });
}

Shape ZapperModel() {
  const Outline flash{{0.05f, 0.12f},   {-0.085f, -0.02f}, {-0.01f, -0.025f},
                      {-0.05f, -0.12f}, {0.085f, 0.03f},   {0.01f, 0.035f}};
  // Drawn once above the axis. Ringing it twice about +X puts the second prong half a turn round,
  // at y -0.07.
  const Shape prong{
      Tube({{0.26f, 0.07f, 0}, {0.45f, 0.07f, 0}, {0.53f, 0.125f, 0}}, 0.026f).Painted(kSteel),
      Ball(0.042f, 10).At(0.54f, 0.13f).Painted(Glowing(0x7FE9FF))};
  return Ahead({
      RoundedBox({0.5f, 0.32f, 0.22f}, 0.09f).At(0.03f, 0).Painted(kYellow),
      Extrude(flash, 0.232f).At(0.03f, 0).Painted(kInk),
      RoundedBox({0.06f, 0.24f, 0.15f}, 0.028f).At(0.28f, 0).Painted(kGunmetal),
      prong.Ringed(2, kRight),
      Box({0.035f, 0.03f, 0.09f}, 0.012f)
          .At(-0.06f, 0.16f)
          .Repeated(3, {0.075f, 0, 0})
          .Painted(Glowing(0x7FE9FF)),
      Grip(0.17f, 0.38f, 10).At(-0.05f, -0.1f).Painted(kGunmetal),
  });
}

Shape PlasmaCannonModel() {
  constexpr Paint kViolet = Glossy(0x8A55F0);
  constexpr Paint kPlasma = Glowing(0x46F0E6);
  // The mouth of the horn is at 0.66 with a radius of 0.22; the glowing hoop below uses the same x
  // and a radius of 0.21 to sit on its rim.
  const Outline horn{{0, 0.5f}, {0.11f, 0.5f}, {0.14f, 0.57f}, {0.22f, 0.66f}, {0, 0.66f}};
  return Ahead({
      RoundedBox({0.5f, 0.38f, 0.32f}, 0.14f).Painted(kViolet),
      Stud(0.105f, 0.34f).Painted(kSteel),
      Stud(0.068f, 0.36f).Painted(kPlasma),
      Barrel(0.2f, 0.52f, 0.1f).Painted(kPlasma),
      Hoop(0.3f, 0.125f, 0.026f).Repeated(2, {0.12f, 0, 0}).Painted(kSteel),
      Revolved(horn).Painted(kViolet),
      Hoop(0.66f, 0.21f, 0.026f).Painted(kPlasma),
      Extrude({{0.1f, 0.17f}, {-0.26f, 0.33f}, {-0.15f, 0.13f}}, 0.05f, 0.015f).Painted(kYellow),
      Grip(0.18f, 0.36f, 8).At(-0.01f, -0.13f).Painted(kGunmetal),
  });
}

Shape DartModel() {
  // The rim lies at 0.02 and the middle at 0, which leaves the front of the cup hollow.
  const Outline cup{{0, -0.09f}, {0.045f, -0.09f}, {0.1f, -0.04f}, {0.125f, 0.02f}, {0, 0}};
  // The fin's root lies on the axis, inside the rod, so the three ringed copies leave no gap where
  // they join it.
  const Outline fin{{-0.3f, 0}, {-0.44f, 0.12f}, {-0.52f, 0.12f}, {-0.47f, 0}};
  return Ahead({
      Revolved(cup, 10).Painted(kRed),
      Rod({-0.48f, 0, 0}, {-0.08f, 0, 0}, 0.036f, 6).Painted(kYellow),
      Extrude(fin, 0.02f).Ringed(3, kRight).Painted(Glossy(0x2FA8F5)),
  });
}

Shape TracerModel() {
  // The thick, bright end is at the origin and the tail tapers off behind it, already along +Z.
  return Capsule({0, 0, -1.1f}, {}, 0.004f, 0.055f, 6)
      .Graded(Glowing(0xFF8A24), Glowing(0xFFFBD8), kForward);
}

Shape RocketModel() {
  const Outline nose{{0, -0.1f},     {0.125f, -0.1f}, {0.12f, 0},
                     {0.085f, 0.1f}, {0.04f, 0.16f},  {0, 0.18f}};
  const Outline fin{{-0.18f, 0}, {-0.33f, 0.125f}, {-0.42f, 0.125f}, {-0.36f, 0}};
  return Ahead({
      Revolved(nose, 12).Painted(kRed),
      Rod({-0.36f, 0, 0}, {-0.1f, 0, 0}, 0.085f, 10).Painted(kSteel),
      Extrude(fin, 0.025f).Ringed(4, kRight).Painted(kYellow),
  });
}

Shape BoltModel() {
  // Both ends lie on the axis and the points between them jump from side to side, so the bolt
  // still leads straight to its tip.
  const Path path{{0, 0, -1.5f},
                  {0.13f, 0.05f, -1.25f},
                  {-0.12f, -0.08f, -1},
                  {0.08f, 0.15f, -0.75f},
                  {-0.15f, 0, -0.5f},
                  {0.12f, -0.1f, -0.25f},
                  {}};
  return Tube(path, 0.012f, 0.045f, 4).Graded(Glowing(0x7FE9FF), Glowing(0xFFFFFF), kForward);
}

// Two units long from end to end, so scaling it by a size gives half its length.
Shape CartridgeModel() { return Rod(-kUp, kUp, 0.4f, 6).Painted(Glossy(0xFFC23A)); }

Shape GlobeModel() { return Ball(1, 20); }

// The hoop is tilted before it is ringed, so the three copies lean equally towards +Z, 120 degrees
// apart, and cross one another.
Shape OrbitsModel() { return Torus(1, 0.03f, 24, 4).Turned(55, 0, 0).Ringed(3, kForward); }

}  // namespace smithereens
