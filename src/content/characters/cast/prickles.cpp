/*
 * Builds one character description out of ribbed, revolved shapes with spines stuck on them. The
 * ribs are only paint, computed from the angle round the axis, and the spines are placed by
 * turning a part until the wanted side faces front. Skins therefore have to be in place before
 * spines are added. The bent forearm and its bone share one path, and the skull's spikes and that
 * bone borrow the skeleton's paint.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {
namespace {

constexpr Paint kFlesh{Rgb(0x4CC460), 0.25f};

// Darkens every other meridian of a shape that was revolved with 24 sides.
Shape Ribbed(const Shape& shape) {
  // The squared cosine peaks every 30 degrees, while 24 sides put a meridian every 15. So the
  // meridian at 0 degrees is dark, the one at 15 light and the one at 30 dark again. The factor 6
  // is a quarter of the number of sides and has to change with it. The angle is taken about the
  // shape's own axis, so shapes are ribbed before they are moved.
  return shape.PaintedBy([](Vec3 point) {
    const float groove = std::pow(std::cos(6 * std::atan2(point.z, point.x)), 2.f);
    return Paint(Lerp(Rgb(0x58D068), Rgb(0x38A858), groove), 0.25f);
  });
}

// A pair of thin thorns in a V, each leaning 24 degrees from the middle.
Shape Spines() {
  return Cone(0.017f, 0.15f, 0, 4)
      .Turned(0, 0, 24)
      .Paired()
      .Pointed(-kForward)
      .Painted(Paint(Rgb(0xFFF4C8), 0, 0.5f));
}

// Sticks spines on, as seen from each of the given directions about the part's axis.
void Bristle(PartLook& part, std::initializer_list<Vec2> anglesAndHeights) {
  // Turns the skin back by the angle, sticks the spines on the side now in front, then turns them
  // forward to where they belong. An entry of {80, 0.3f} lands 80 degrees round, at height 0.3 in
  // the part's own coordinates. The skin itself is left as it was, and must already be filled in.
  for (Vec2 at : anglesAndHeights) {
    part.ornaments += Relief(part.skin.Turned(0, -at.x, 0))
                          .Stick(Spines().Turned(0, 0, 70), {0, at.y})
                          .Turned(0, at.x, 0);
  }
}

}  // namespace

// A cactus who walks about in his pot, with a flower behind one ear. He throws a seedling.
CharacterDescription DescribePrickles() {
  constexpr Paint kClay = Matt(0xE07340), kRim = Matt(0xF5945A), kRoot = Matt(0xC89868);
  CharacterDescription c;
  const Proportions& p = c.proportions = {.ankleHeight = 0.17f,
                                          .footLength = 0.46f,
                                          .shin = {0.24f, 0.085f},
                                          .thigh = {0.25f, 0.095f},
                                          .stance = 0.21f,
                                          .pelvis = {0.44f, 0.5f},
                                          .chest = {0.62f, 0.47f},
                                          .shoulderWidth = 0.44f,
                                          .shoulderDrop = 0.2f,
                                          .upperArm = {0.34f, 0.145f},
                                          .forearm = {0.3f, 0.15f},
                                          .head = {0.52f, 0.6f},
                                          .armSpread = 44,
                                          .elbowFlare = 0.3f,
                                          .forearmTurn = 0.44f};

  c.head.skin = Ribbed(Bulb(
      {{0, -0.74f}, {0.42f, -0.62f}, {0.56f, -0.25f}, {0.56f, 0.2f}, {0.38f, 0.6f}, {0, 0.75f}}, 1,
      24));
  c.head.Draw(Blush({0.38f, -0.17f}, 0.075f, 0xFF9D9B));
  Bristle(c.head, {{80, 0.3f},
                   {-80, 0.2f},
                   {85, -0.2f},
                   {-85, -0.25f},
                   {45, 0.58f},
                   {0, 0.52f},
                   {140, 0.3f},
                   {-140, 0},
                   {180, 0.4f}});
  c.head.props = {Flower(7, 0.27f, 0xFF8FB8, 0xFFD23A).Turned(32, -24, 0).At(0.26f, 0.66f, -0.2f)};
  c.face = {.eyeCenter = {0.21f, 0.07f},
            .eyeRadii = {0.15f, 0.18f},
            .iris = 0xB0682A,
            .line = 0x1A5A34,
            .brows = 0x1A5A34,
            .browGap = 0.085f,
            .mouthHeight = -0.22f,
            .mouthRadius = 0.19f};
  c.skeleton = {.paint = Matt(0xF8E4B0), .skullRadii = {0.48f, 0.53f, 0.48f}, .skullHeight = 0.02f};

  // The cones are raised first and turned afterwards, which fans them over the skull. The middle
  // one starts at 0.5, below the skull's top at 0.02 + 0.53 = 0.55, so its foot is buried.
  for (float angle : {-50.f, -25.f, 0.f, 25.f, 50.f}) {
    c.head.bones += Cone(0.045f, 0.17f).At(0, 0.5f).Turned(0, 0, angle).Painted(c.skeleton.paint);
  }

  // The body begins at 0.9, below the soil, so its lower end is hidden in the pot.
  c.chest.skin =
      Ribbed(Bulb({{0, 0.9f}, {0.4f, 1.02f}, {0.49f, 1.35f}, {0.47f, 1.72f}, {0, 1.95f}}, 1, 24));
  Bristle(c.chest,
          {{32, 1.36f}, {-30, 1.45f}, {0, 1.27f}, {-65, 1.25f}, {150, 1.4f}, {-150, 1.3f}});
  c.pelvis.skin = {Cone(0.38f, 0.46f, 0.54f).At(0, 0.5f).Painted(kClay),
                   Cylinder(0.61f, 0.2f, 0.03f, 24).At(0, 0.93f).Painted(kRim)};
  // The soil lies at 1.135, just above the rim's top at 0.93 + 0.2 = 1.13, and its radius of 0.55
  // keeps it inside the rim's 0.61.
  c.pelvis.markings = Disc(0.55f, 24).Turned(90, 0, 0).At(0, 1.135f).Painted(Matt(0x5A3428));
  Outline zigzag;
  // Nine points, with the odd ones high. For negative odd numbers the remainder is -1, which still
  // counts as true, so the pattern holds on both sides of the middle.
  for (int i = -4; i <= 4; ++i) zigzag.emplace_back(i * 0.095f, i % 2 ? 0.78f : 0.68f);
  c.pelvis.Draw(Stroke(zigzag, 0.05f).Painted(Matt(0xFFEFD0)));

  // The forearm turns up at its end, as a saguaro's does.
  c.arm.upper.skin = Sausage(p.upperArm, 0.145f, kFlesh);
  // The path drops from the elbow and then runs out sideways to forearmTurn, so the end of the
  // limb agrees with the proportions.
  const Path elbow = SmoothPath(
      {{0, 0, 0}, {0.02f, -0.16f, 0}, {0.18f, -0.28f, 0}, {p.forearmTurn, -0.25f, 0}}, 2);
  c.arm.lower.skin = Tube(elbow, 0.145f, 0.175f).Painted(kFlesh);
  // Must come after the skeleton is assigned as a whole, which would otherwise wipe this bone out.
  // The two balls, 0.03 above and below the path's end, form the knob of the bone.
  c.skeleton.forearm = Shape{Tube(elbow, 0.036f), Ball(0.048f).At(elbow.back() + kUp * 0.03f),
                             Ball(0.048f).At(elbow.back() - kUp * 0.03f)}
                           .Painted(c.skeleton.paint);
  Bristle(c.arm.upper, {{20, -0.2f}});
  for (Vec2 at : {Vec2(0.3f, -0.26f), {0.56f, -0.28f}, {0.03f, -0.32f}})
    c.arm.lower.Stick(Spines(), at);
  c.leg = {{Sausage(p.thigh, 0.085f, kRoot)},
           {Sausage(p.shin, 0.08f, kRoot)},
           {Shoe(p, 0.15f, 0x9A5A3C)}};

  c.core = Matt(0xD0F0A0);
  c.bruise = Rgb(0xD8B090);
  // The pieces are sunk into each other: the ball's underside is at 0.06 - 0.16 = -0.1, below the
  // little pot's top at -0.04.
  c.thrown = {Cone(0.12f, 0.2f, 0.17f).At(0, -0.24f).Painted(kClay),
              Ribbed(Ball(0.16f, 24)).At(0, 0.06f), Spines().At(0, 0.1f, -0.14f).Ringed(5),
              Flower(5, 0.1f, 0xFF8FB8, 0xFFD23A).Turned(70, 0, 0).At(0, 0.23f)};
  return c;
}

}  // namespace smithereens
