/*
 * Describes one character as data: proportions first, then shapes and paints for the head, body,
 * limbs and skeleton, and last the thing he throws. Shapes are made by chaining steps, each
 * working on the result of the one before, so the order within a chain matters.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {

// A blueberry, crowned with his own calyx, in a cup of leaves. He throws a raspberry.
CharacterDescription DescribeBerry() {
  constexpr Paint kBloom{Rgb(0x6C88FF), 0.55f}, kSkin{Rgb(0x4A5BE8), 0.55f}, kCalyx = 0x3340B0,
                                                                             kLeaf = 0x58C850;
  CharacterDescription c;
  // A reference into the description itself, so the limbs and shoes below take their sizes from
  // these numbers and follow when they change.
  const Proportions& p = c.proportions = {.ankleHeight = 0.19f,
                                          .footLength = 0.5f,
                                          .shin = {0.25f, 0.085f},
                                          .thigh = {0.25f, 0.095f},
                                          .stance = 0.2f,
                                          .pelvis = {0.14f, 0.3f},
                                          .chest = {0.27f, 0.36f},
                                          .shoulderWidth = 0.52f,
                                          .shoulderDrop = 0.04f,
                                          .upperArm = {0.36f, 0.085f},
                                          .forearm = {0.38f, 0.085f},
                                          .head = {0.76f, 0.88f},
                                          .armSpread = 42};

  c.head.skin = Ellipsoid({0.93f, 0.85f, 0.84f}).Graded(kSkin, kBloom);
  c.head.Draw(Blush({0.56f, -0.2f}, 0.115f, 0xC878F0));
  c.head.Draw(Stroke(Bow({-0.7f, 0.3f}, {-0.46f, 0.58f}, 0.04f), 0.06f).Painted(Glowing(0xC4D0FF)));
  // One sepal, tilted and then moved 0.2 off the axis. The move has to come before Ringed, so that
  // the six copies stand around a circle and do not all turn on one spot.
  const Shape sepal = Bulb({{0, 0}, {0.15f, 0.08f}, {0.11f, 0.24f}, {0, 0.42f}}, 0.42f, 8)
                          .Turned(-28, 0, 0)
                          .At(0, -0.04f, -0.2f);
  // The height of 0.82 sets the crown just below the top of the head, whose vertical radius is
  // 0.85.
  c.head.props = {(sepal.Ringed(6) + Torus(0.22f, 0.075f)).At(0, 0.82f).Painted(kCalyx)};
  c.face = {.eyeCenter = {0.29f, 0.1f},
            .eyeRadii = {0.2f, 0.235f},
            .iris = 0xE0489A,
            .line = 0x24207A,
            .brows = 0x24207A,
            .mouthHeight = -0.28f,
            .mouthRadius = 0.27f,
            .throat = 0x3A1040};
  // Each skull radius is smaller than the skin's, 0.77 against 0.93 across, so the skull stays
  // hidden inside the head.
  c.skeleton = {.paint = 0xFFE0F0,
                .thickness = 0.032f,
                .skullRadii = {0.77f, 0.72f, 0.72f},
                .skullHeight = 0.02f};

  // Paired adds the mirror image at x = -0.1. The skull's top is at 0.02 + 0.72 = 0.74, so the two
  // leaves at 0.77 rest just above it.
  c.head.bones =
      Ellipsoid({0.11f, 0.025f, 0.06f}).Turned(0, 0, 22).At(0.1f, 0.77f).Paired().Painted(kLeaf);

  // The points are radius and height: the body starts at 0.74, is widest with 0.5 at 1.05, and
  // closes at 1.24.
  c.chest.skin = Bulb({{0, 0.74f}, {0.33f, 0.82f}, {0.5f, 1.05f}, {0.38f, 1.2f}, {0, 1.24f}}, 0.85f)
                     .Painted(kSkin);
  const Shape leaf = Bulb({{0, -0.36f}, {0.13f, -0.22f}, {0.19f, -0.03f}, {0, 0.14f}}, 0.22f, 8)
                         .Graded(0x9AE868, kLeaf)
                         .Turned(32, 0, 0)
                         .At(0, 1.03f, -0.41f);
  c.chest.ornaments = leaf.Ringed(8);
  // Reaches from 0.56 to 0.96, overlapping the body's lower end at 0.74, so no gap shows between
  // them.
  c.pelvis.skin = Ellipsoid({0.34f, 0.2f, 0.28f}).At(0, 0.76f).Painted(kCalyx);

  c.arm = {{Sausage(p.upperArm, 0.08f, kSkin)}};
  SetForearm(c.arm.lower, p.forearm, kSkin, 0.135f, Matt(0xFFFFFF));
  // Added to whatever SetForearm has put there, so this must follow that call.
  c.arm.lower.ornaments += Band(0.085f, 0.035f, Matt(0xFFFFFF)).At(0, -0.25f);
  c.leg = {{Sausage(p.thigh, 0.085f, kSkin)},
           {Sausage(p.shin, 0.08f, kSkin)},
           {Shoe(p, 0.17f, Glossy(0xFFCB35))}};
  // Must follow the assignment of the whole leg above, which would otherwise wipe the band.
  c.leg.lower.ornaments = Band(0.085f, 0.04f, Matt(0xFFFFFF)).At(0, -0.19f);

  c.core = Glossy(0x9A2A8A);
  c.bruise = Rgb(0xE098C0);
  // Three rings of balls, 7, 7 and 4, narrow from a radius of 0.14 to 0.07 going down, 18 in all.
  // The turn depends on the height: 0.09 * 200 is 18 degrees and -0.04 * 200 is -8. That is 26
  // apart, about half the 51 degrees between neighbours, so the balls of the second ring sit in
  // the gaps of the first.
  for (const auto& [count, at] :
       {std::pair{7, Vec2(0.14f, 0.09f)}, {7, {0.13f, -0.04f}}, {4, {0.07f, -0.15f}}}) {
    c.thrown +=
        Ball(0.08f).At(at.x, at.y).Ringed(count).Turned(0, at.y * 200, 0).Painted(Glossy(0xF0386E));
  }
  // Turned by 90 degrees, the star lies flat. Its height of 0.17 is the top of the upper ring:
  // 0.09 plus the ball's radius of 0.08.
  c.thrown +=
      Extrude(StarOutline(5, 0.17f, 0.08f), 0.04f).Turned(90, 0, 0).At(0, 0.17f).Painted(kLeaf);
  return c;
}

}  // namespace smithereens
