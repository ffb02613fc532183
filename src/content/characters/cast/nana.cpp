/*
 * Builds one character description in which the bodice and skirt are separate shapes instead of
 * one trunk. The proportions come first because the sleeves, stockings and shoes are sized from
 * them. One knitting needle is made once and used twice, through the bun and in the thrown ball of
 * wool. Where a part is first assigned and then added to, the assignment has to stay first, as it
 * replaces what was there.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {

// A granny with a bun, glasses and pearls. She throws her knitting.
CharacterDescription DescribeNana() {
  constexpr Paint kSkin{Rgb(0xFFCFA6), 0.15f}, kHair{Rgb(0xDEE0F4), 0.25f}, kDress = Matt(0xA56BE8);
  constexpr Paint kSkirt = Matt(0x8450D0), kLace = Matt(0xFFF8F0), kStocking = Matt(0xE8B48E);
  CharacterDescription c;
  const Proportions& p = c.proportions = {.ankleHeight = 0.16f,
                                          .footLength = 0.44f,
                                          .shin = {0.34f, 0.085f},
                                          .thigh = {0.3f, 0.1f},
                                          .stance = 0.16f,
                                          .pelvis = {0.28f, 0.44f},
                                          .chest = {0.5f, 0.37f},
                                          .shoulderWidth = 0.37f,
                                          .upperArm = {0.33f, 0.125f},
                                          .forearm = {0.36f, 0.085f},
                                          .head = {0.5f, 0.62f},
                                          .armSpread = 28};

  c.head.skin = Ellipsoid({0.61f, 0.56f, 0.56f}, 22).Painted(kSkin);
  c.head.Draw(Blush({0.38f, -0.22f}, 0.095f, 0xFF8F8F));
  c.head.Stick(Ellipsoid({0.075f, 0.07f, 0.08f}).Painted(0xFFB890), {0, -0.12f});
  // Two tilted lobes make the parting at the front, one to each side.
  c.head.skin += Ellipsoid({0.46f, 0.29f, 0.47f}, 16)
                     .Turned(0, 0, -46)
                     .At(0.3f, 0.31f, -0.04f)
                     .Paired()
                     .Painted(kHair);
  // The back hair is slightly wider than the head, 0.63 against 0.61, and is set back by 0.15. Its
  // front therefore reaches only to depth -0.35, while the face reaches -0.56 and stays clear.
  c.head.skin += Ellipsoid({0.63f, 0.55f, 0.5f}, 16).At(0, 0.09f, 0.15f).Painted(kHair);
  c.head.ornaments += Ball(0.05f).At(0.6f, -0.2f, -0.1f).Paired().Painted(Glossy(0xFFFFFF));
  const Shape needle = {Rod({-0.4f, 0, 0}, {0.4f, 0, 0}, 0.018f).Painted(0xFFCB35),
                        Ball(0.05f).At(0.4f, 0).Painted(Glossy(0xFF5C8A))};
  // The pieces of the bun are placed about its own centre and lifted onto the head together, so
  // the bun can be moved by changing the last offset alone.
  c.head.props = {Shape{Ellipsoid({0.27f, 0.24f, 0.27f}).Painted(kHair),
                        Band(0.2f, 0.045f, 0xFF7FB0).At(0, -0.15f),
                        needle.Turned(0, 0, 24).At(0, 0.04f)}
                      .At(0, 0.82f, 0.08f)};
  // One half of the glasses is modelled and then mirrored. The bridge starts at exactly 0 across,
  // so that the two halves join. The rims are centred close to the eyes set below, and their inner
  // radius of 0.185 - 0.021 = 0.164 clears the eye radii of 0.122 and 0.135; move eyes and rims
  // together.
  c.head.trim = Shape{Torus(0.185f, 0.021f, 18, 5).Turned(90, -16, 0).At(0.225f, 0.01f, -0.56f),
                      Tube({{0, 0.06f, -0.615f}, {0.05f, 0.045f, -0.61f}}, 0.018f),
                      Tube({{0.4f, 0.03f, -0.51f}, {0.53f, 0.05f, -0.15f}}, 0.018f)}
                    .Paired()
                    .Painted(Glossy(0x7A2E6A));
  c.face = {.eyeCenter = {0.215f, 0.01f},
            .eyeRadii = {0.122f, 0.135f},
            .iris = 0x3FA37A,
            .line = 0xC2385E,
            .lashes = true,
            .mouthHeight = -0.29f,
            .mouthRadius = 0.17f,
            .throat = 0x7A1838};

  c.skeleton = {.thickness = 0.03f, .skullRadii = {0.53f, 0.49f, 0.47f}, .skullHeight = -0.02f};

  // The bodice reaches down to 0.95 and the skirt up to 1.18, so they overlap and no gap shows at
  // the waist.
  c.chest.skin =
      Bulb({{0, 0.95f}, {0.31f, 1.03f}, {0.41f, 1.26f}, {0.32f, 1.52f}, {0, 1.64f}}, 0.9f)
          .Painted(kDress);
  for (float y : {1.27f, 1.16f})
    c.chest.Stick(Ellipsoid({0.035f, 0.035f, 0.02f}).Painted(0xFFCB35), {0, y});
  // A flat arc is laid round the neck by using its second coordinate twice, for height and for
  // depth. At its deepest, -0.33, a pearl would sit at height 1.57 - 0.185 = 1.385 and depth
  // -0.377, low on the front. Near the ends that coordinate is almost 0, so the string climbs
  // towards the shoulders.
  for (Vec2 at : Arc({0.27f, 0.33f}, 185, 355, 8)) {
    c.chest.trim += Ball(0.052f, 7)
                        .At(at.x, 1.57f + at.y * 0.56f, at.y * 1.05f - 0.03f)
                        .Painted(Glossy(0xFFFFFF));
  }
  c.pelvis.skin =
      Bulb({{0, 0.62f}, {0.46f, 0.5f}, {0.58f, 0.56f}, {0.5f, 0.86f}, {0.33f, 1.1f}, {0, 1.18f}},
           0.9f, 20)
          .Painted(kSkirt);
  c.pelvis.Draw(Layers({Fill(SmoothLoop({{-0.19f, 1.03f},
                                         {0.19f, 1.03f},
                                         {0.32f, 0.76f},
                                         {0.2f, 0.63f},
                                         {-0.2f, 0.63f},
                                         {-0.32f, 0.76f}}))
                            .Painted(kLace),
                        Fill(HeartOutline(0.2f)).At(0, 0.8f).Painted(Matt(0xFF7FB0))}));
  // The lace hem is squashed by 0.9 in depth, the same factor the skirt is given, so that it
  // follows the skirt's edge all round.
  c.pelvis.skin += Torus(0.55f, 0.055f, 20, 5).Painted(kLace).Scaled(1, 1, 0.9f).At(0, 0.52f);

  c.arm.upper.skin = Sausage(p.upperArm, 0.1f, kDress);
  // The cuff's -0.33 repeats the upper arm's length, so it must be changed along with the
  // proportions to stay at the elbow.
  c.arm.upper.ornaments = Band(0.095f, 0.032f, kLace).At(0, -0.33f);
  SetForearm(c.arm.lower, p.forearm, kSkin, 0.12f, kSkin);
  c.leg.upper.skin = Sausage(p.thigh, 0.09f, kStocking);
  c.leg.lower.skin = Sausage(p.shin, 0.075f, kStocking);
  c.leg.foot.skin = Shoe(p, 0.14f, Matt(0xFF7FB0));
  c.leg.foot.ornaments = Ball(0.07f).At(0.05f, 0.23f, -0.21f).Painted(kLace);

  c.core = Matt(0xC23A62);
  c.thrown = {Ball(0.2f).Painted(Matt(0xFF7FB0)), needle.Turned(0, 20, 40).Paired()};
  // Three pairs of strands, each pair tilted differently, make the ball look wound.
  for (float angle : {0.f, 60.f, 120.f}) {
    c.thrown += Torus(0.19f, 0.022f)
                    .Repeated(2, {0, 0.05f, 0})
                    .Turned(angle, angle, 30)
                    .Painted(Matt(0xFF9DC4));
  }
  return c;
}

}  // namespace smithereens
