/*
 * Builds a second character as data, with two helpers for the shapes that recur: a toothed wheel
 * and a limb segment with a ball at its joint. The wheel serves as clockwork in the head and chest
 * and as the thrown object. Skins are set before drawings are laid on them, and whole-limb
 * assignments come before the details added to those limbs, which they would wipe out.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {
namespace {

constexpr Paint kTin{Rgb(0xB4CCEC), 0.6f}, kIron{Rgb(0x66779C), 0.6f}, kBrass = Glossy(0xFFD23A);
constexpr Paint kEnamel{Rgb(0xF5424F), 0.5f};

// The outline takes 32 points, 11.25 degrees apart, two at the full radius and then two at 0.76 of
// it, which makes eight teeth. A radius of 0.28 has its roots at about 0.213. The axle is half a
// radius long against a thickness of 0.3, so it is longer than the wheel is thick.
Shape Cog(float radius) {
  Outline teeth;
  for (int i = 0; i < 32; ++i)
    teeth.push_back(OnCircle(i * 11.25f) * radius * (i % 4 < 2 ? 1 : 0.76f));
  return {Extrude(teeth, radius * 0.3f).Painted(kBrass),
          Rod({0, 0, -radius * 0.25f}, {0, 0, radius * 0.25f}, radius * 0.3f).Painted(kIron)};
}

// The tube is 0.06 shorter than `length`, and the ball sits on the joint at the origin, slightly
// wider than the tube. Length is separate from the limb's own so that a segment can stop short and
// leave room for a hand.
PartLook Strut(Proportions::Limb limb, float length) {
  return {{Cylinder(limb.radius, length - 0.06f, 0.025f).At(0, -length).Painted(kTin),
           Ball(limb.radius * 1.15f).Painted(kIron)}};
}

}  // namespace

// A wind-up tin robot, all clockwork inside. He throws a cog.
CharacterDescription DescribeTinny() {
  CharacterDescription c;
  const Proportions& p = c.proportions = {.ankleHeight = 0.2f,
                                          .footLength = 0.52f,
                                          .shin = {0.34f, 0.11f},
                                          .thigh = {0.32f, 0.1f},
                                          .stance = 0.22f,
                                          .pelvis = {0.18f, 0.32f},
                                          .chest = {0.76f, 0.46f},
                                          .shoulderWidth = 0.55f,
                                          .shoulderDrop = 0.24f,
                                          .upperArm = {0.36f, 0.095f},
                                          .forearm = {0.42f, 0.1f},
                                          .head = {0.52f, 0.62f},
                                          .armSpread = 12};

  c.head.skin = RoundedBox({1.24f, 1, 0.98f}, 0.17f).Painted(kTin);
  for (float side : {-1.f, 1.f}) {
    // These plates share the eyes' centre, (0.27, 0.1), set in the face style below, so move both
    // together. At 0.225 they still show round the widest eye, 0.17 * 1.12 plus its rim, about
    // 0.205.
    c.head.Draw(Disc(0.225f).At(side * 0.27f, 0.1f).Painted(Matt(0x8A9ECC)));
    for (float y : {-0.37f, 0.39f}) c.head.Stick(Ball(0.033f).Painted(kIron), {side * 0.49f, y});
  }
  const Shape ear =
      Shape{Cylinder(0.19f, 0.15f, 0.03f).Painted(kBrass), Cone(0.09f, 0.24f, 0.05f).Painted(kIron)}
          .Pointed(kRight)
          .At(0.56f, 0);
  c.head.props = {ear, ear.Mirrored()};
  // As trim, the aerial outlasts the shards. It also counts towards the character's top, reaching
  // 0.85 + 0.11 = 0.96 above the head's centre.
  c.head.trim = {Rod({0, 0.3f, 0}, {0, 0.8f, 0}, 0.028f).Painted(kIron),
                 Ball(0.11f).At(0, 0.85f).Painted(Paint(Rgb(0xFF4F5C), 0.9f, 0.4f))};
  c.face = {.eyeCenter = {0.27f, 0.1f},
            .eyeRadii = {0.17f, 0.17f},
            .white = 0xFFF3A8,
            .iris = 0xFFA826,
            .mouthHeight = -0.245f,
            .mouthRadius = 0.29f,
            .teeth = Teeth::Grille};
  c.skeleton = {
      .paint = Paint(Rgb(0xF0A860), 0.7f), .stripes = kIron, .skullRadii = {0.56f, 0.48f, 0.42f}};
  // Reads the paint from the style assigned just above, so the order matters.
  c.skeleton.skull = RoundedBox({1.04f, 0.84f, 0.8f}, 0.2f).Painted(c.skeleton.paint);
  // Turned so that the axle runs sideways, just outside the skull's half-width of 0.52.
  c.head.bones = Cog(0.2f).Turned(0, 90, 0).At(0.53f, 0).Paired();

  c.chest.skin = RoundedBox({0.94f, 0.76f, 0.72f}, 0.13f).At(0, 1.4f).Painted(kEnamel);
  c.chest.Draw(
      Layers({Disc(0.235f).Painted(kBrass), Disc(0.195f).Painted(Glowing(0xFFF8EC)),
              Stroke({{0, 0.135f}, {0, 0.165f}}, 0.02f).Ringed(8, kForward).Painted(Matt(0x66779C)),
              Shape{Stroke({{}, {0.09f, 0.1f}}, 0.03f), Disc(0.035f)}.Painted(Matt(kFaceInk))})
          .At(0, 1.44f));
  for (const auto& [x, lamp] : {std::pair{-0.3f, 0x7ED957u}, {0.3f, 0x5CC8FFu}}) {
    c.chest.Stick(Ball(0.05f).Painted(Paint(Rgb(lamp), 0.9f, 0.6f)), {x, 1.18f});
  }
  const Shape key = {
      Rod({}, {0.72f, 0, 0}, 0.045f),
      Torus(0.12f, 0.055f).Turned(90, 0, 0).At(0.8f, -0.15f).Repeated(2, {0, 0.3f, 0})};
  // The shaft starts inside the chest, at x 0.2 of a half-width of 0.47, so it still has a root
  // when the shards have gone.
  c.chest.trim = key.Turned(0, -32, 18).At(0.2f, 1.42f, 0.1f).Painted(kBrass);
  // The centres are about 0.283 apart, just under the sum of the radii, 0.29, so the teeth
  // interlock.
  c.chest.bones = Cog(0.17f).At(-0.11f, 1.42f, -0.08f) + Cog(0.12f).At(0.13f, 1.27f, -0.1f);
  c.pelvis.skin = RoundedBox({0.7f, 0.3f, 0.52f}, 0.09f).At(0, 0.92f).Painted(kIron);
  c.pelvis.Draw(Fill(RectangleOutline({0.08f, 0.1f}, 0.02f))
                    .At(-0.14f, 0.91f)
                    .Repeated(3, {0.14f, 0, 0})
                    .Painted(kBrass));

  // The lower strut stops at 0.32 of a 0.42 forearm, leaving the rest to the cuff and the claw.
  c.arm = {Strut(p.upperArm, p.upperArm.length), Strut(p.forearm, 0.32f)};
  c.arm.lower.skin += Cone(0.135f, 0.12f, 0.11f).At(0, -0.34f).Painted(kEnamel);
  c.arm.lower.ornaments = Tube(ToPath(Arc(Vec2(0.125f), 90, -52, 5)), 0.056f, 0.04f)
                              .At(0, -0.47f)
                              .Paired()
                              .Painted(kBrass);
  // Assigning the whole leg also resets its foot, so the foot's skin comes after.
  c.leg = {Strut(p.thigh, p.thigh.length), Strut(p.shin, p.shin.length)};
  c.leg.foot.skin =
      RoundedBox({0.34f, 0.22f, p.footLength}, 0.08f).At(0, 0.11f, -0.1f).Painted(kEnamel);

  c.core = Matt(0x3C4262);
  c.bruise = Rgb(0xC4AC9C);
  c.thrown = Cog(0.28f);
  return c;
}

}  // namespace smithereens
