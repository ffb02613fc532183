/*
 * Builds one character as plain data: the proportions come first, then the look of the head,
 * chest, pelvis, arm and leg, and last the colours and the thrown object. Drawings and ornaments
 * on a part are laid on its skin as it stands at that moment, so each skin is assigned before
 * anything is drawn or stuck on it. Limb skins take their sizes partly from the proportions, while
 * the body's heights are written out by hand.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {
namespace {

// A bunch of straw that fans out along +Y.
Shape Straw(float length, int stalks = 7) {
  Shape bunch;
  for (int i = 0; i < stalks; ++i) {
    // Spreads the stalks evenly from -50 to 50 degrees: with 7 stalks the step is 100 / 6, about
    // 16.7. There must be at least two, because the divisor is stalks - 1.
    const float spread = 100 * (i / (stalks - 1.f) - 0.5f);
    // Odd stalks are a fifth shorter and lean the opposite way from even ones, which gives the
    // bunch depth instead of a flat fan.
    bunch += Cone(0.045f, length * (i % 2 ? 0.8f : 1), 0, 4)
                 .Turned(i % 2 ? 22 : -18, 0, spread)
                 .Painted(Matt(i % 3 ? 0xFFD23A : 0xF0B02C));
  }
  return bunch;
}

}  // namespace

// A tall scarecrow: sacking and straw over a pumpkin on sticks. He throws a corn cob.
CharacterDescription DescribeStilts() {
  constexpr Paint kSack = Matt(0xF2D49A), kShirt = Matt(0x4A9BE0), kFelt = Matt(0x9A5A32);
  constexpr Paint kTrousers = Matt(0xB4743A), kPole = Matt(0xE0A860), kRope = Matt(0xD8A850),
                  kRed = Matt(0xF5424F);
  CharacterDescription c;
  // `p` refers to the proportions inside `c`, so the limb skins below follow a change made here.
  const Proportions& p = c.proportions = {.ankleHeight = 0.18f,
                                          .footLength = 0.5f,
                                          .shin = {0.6f, 0.085f},
                                          .thigh = {0.54f, 0.115f},
                                          .stance = 0.16f,
                                          .pelvis = {0.2f, 0.29f},
                                          .chest = {0.62f, 0.32f},
                                          .shoulderWidth = 0.35f,
                                          .shoulderDrop = 0.15f,
                                          .upperArm = {0.46f, 0.11f},
                                          .forearm = {0.48f, 0.11f},
                                          .head = {0.46f, 0.52f},
                                          .armSpread = 24};

  c.head.skin = Ellipsoid({0.54f, 0.5f, 0.5f}).Painted(kSack);
  c.head.Draw(Blush({0.36f, -0.15f}, 0.075f, 0xF59A6A));
  c.head.Stick(Cone(0.06f, 0.2f).Pointed(-kForward).Painted(0xFF8A1F), {0, -0.08f});
  c.head.ornaments += Straw(0.33f, 5).Turned(0, 0, -112).At(0.42f, 0.2f).Paired();
  // The cube keeps the brim end straight and bends the tip: the shift is about 0.02 at a height of
  // 0.32 but 0.2 at the top, 0.66.
  const auto slouch = [](Vec3 point) {
    return point + kRight * (0.7f * point.y * point.y * point.y);
  };
  // Brim, crown, band and flower form a single Shape, so the hat is one prop and comes off in one
  // piece.
  c.head.props = {
      Shape{Lathe({{0, 0}, {0.45f, 0}, {0.8f, -0.04f}, {0.81f, 0}, {0.42f, 0.07f}, {0, 0.07f}}, 22)
                .Painted(Matt(0xB4703C)),
            Bulb({{0.41f, 0.04f}, {0.31f, 0.32f}, {0.2f, 0.58f}, {0, 0.66f}}, 1, 16)
                .Warped(slouch)
                .Painted(kFelt),
            Cone(0.425f, 0.11f, 0.385f, 16).At(0, 0.06f).Painted(kRed),
            Flower(6, 0.13f, 0xFFD23A, 0x8A4B2A).Turned(0, 30, 0).At(-0.23f, 0.17f, -0.36f)}
          .Turned(14, 0, -6)
          .At(0, 0.3f, 0.03f)};
  c.face = {.eyeKind = EyeKind::Bead,
            .eyeCenter = {0.2f, 0.05f},
            .eyeRadii = {0.092f, 0.108f},
            .iris = 0x3D7BC8,
            .line = 0x6A3A1E,
            .mouthHeight = -0.22f,
            .mouthRadius = 0.22f,
            .teeth = Teeth::Stitches};
  c.skeleton = {.paint = Matt(0xE0B078), .skullRadii = {0.47f, 0.44f, 0.43f}};
  // This follows the assignment of the whole skeleton style, which would otherwise clear it.
  // cos(4a) to the fourth power peaks every 45 degrees, so eight darker grooves run round the
  // skull, and the even power keeps the blend between 0 and 1.
  c.skeleton.skull = Ellipsoid({0.46f, 0.42f, 0.42f}, 24).PaintedBy([](Vec3 point) {
    return Paint(Lerp(Rgb(0xFF9A2A), Rgb(0xE8621A),
                      std::pow(std::cos(4 * std::atan2(point.z, point.x)), 4.f)));
  });

  // The heights here and on the pelvis are literals above the floor; longer legs in the
  // proportions need them moved by hand.
  c.chest.skin = RoundedBox({0.66f, 0.7f, 0.46f}, 0.17f).At(0, 1.82f).Painted(kShirt);
  c.chest.Draw(Patch({0.2f, 0.19f}, kRed).Turned(0, 0, 10).At(0.12f, 1.72f));
  for (float y : {1.94f, 1.8f, 1.66f})
    c.chest.Stick(Ellipsoid({0.035f, 0.035f, 0.02f}).Painted(0xFFEFD0), {-0.09f, y});
  c.chest.ornaments +=
      Cone(0.07f, 0.22f, 0, 4).Turned(0, 0, -108).At(0.12f, 2.2f).Ringed(10).Painted(kSack);
  c.chest.trim = Band(0.15f, 0.04f, kRope).At(0, 2.19f);
  c.pelvis.skin = RoundedBox({0.6f, 0.36f, 0.42f}, 0.15f).At(0, 1.39f).Painted(kTrousers);
  c.pelvis.skin += Band(0.3f, 0.04f, kRope).Scaled(1, 1, 0.75f).At(0, 1.48f);

  c.arm.upper.skin = Sausage(p.upperArm, 0.105f, kShirt);
  c.arm.lower.skin =
      Bulb({{0, -0.36f}, {0.135f, -0.38f}, {0.125f, -0.2f}, {0.1f, 0.02f}, {0, 0.1f}})
          .Painted(kShirt);
  c.arm.lower.ornaments = Straw(0.36f).Turned(0, 0, 180).At(0, -0.32f);
  c.leg.upper.skin = Sausage(p.thigh, 0.11f, kTrousers);
  // The pole keeps the shin's length but replaces its radius, 0.085, with a thinner 0.062.
  c.leg.lower.skin = {Sausage({p.shin.length, 0.062f}, 0.058f, kPole),
                      Cone(0.135f, 0.2f, 0.105f).At(0, -0.2f).Painted(kTrousers)};
  c.leg.lower.ornaments = Straw(0.2f, 5).Turned(0, 0, 180).At(0, -0.16f, -0.03f);
  c.leg.foot.skin = Shoe(p, 0.14f, 0x6E4028);
  // Copied once the leg is complete, since later changes to `leg` would not reach the copy. Only
  // the copy gets the patch, which ends up on the finished character's right leg.
  c.otherLeg = c.leg;
  c.otherLeg->upper.Draw(Patch({0.13f, 0.17f}, Matt(0x7ED957)).At(0, -0.38f));

  c.core = Matt(0xF0B02C);
  c.bruise = Rgb(0xC8A8A0);
  c.thrown = Shape{Capsule({0, -0.15f, 0}, {0, 0.2f, 0}, 0.1f, 0.075f).Faceted().Painted(0xFFD23A),
                   Ellipsoid({0.035f, 0.2f, 0.08f})
                       .Turned(0, 0, -18)
                       .At(0.1f, -0.12f)
                       .Ringed(3)
                       .Painted(0x7ED957)}
                 .Turned(0, 0, -40);
  return c;
}

}  // namespace smithereens
