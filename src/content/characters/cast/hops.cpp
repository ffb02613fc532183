/*
 * Builds one character description: proportions first, then head, skeleton, trunk, limbs and the
 * thing thrown. The order matters in places, since the ear bones borrow the skeleton's paint, and
 * the belly and paw markings go onto parts that an earlier statement has filled. Both ears come
 * from a single shape, and only one of them is bent.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {

// A white rabbit who has eaten so many carrots that it shows in his bones. He throws one.
CharacterDescription DescribeHops() {
  constexpr Paint kFur{Rgb(0xF8FCFF), 0.1f}, kPink = Matt(0xFF9DBB), kCarrot = 0xFF8A1F;
  CharacterDescription c;
  const Proportions& p = c.proportions = {.ankleHeight = 0.19f,
                                          .footLength = 0.76f,
                                          .shin = {0.25f, 0.11f},
                                          .thigh = {0.28f, 0.2f},
                                          .stance = 0.22f,
                                          .pelvis = {0.26f, 0.38f},
                                          .chest = {0.46f, 0.33f},
                                          .shoulderWidth = 0.29f,
                                          .upperArm = {0.28f, 0.1f},
                                          .forearm = {0.29f, 0.1f},
                                          .head = {0.5f, 0.63f},
                                          .armSpread = 30};

  c.head.skin = Bulb({{0, -0.55f},
                      {0.48f, -0.45f},
                      {0.7f, -0.16f},
                      {0.61f, 0.22f},
                      {0.36f, 0.49f},
                      {0, 0.57f}},
                     0.86f)
                    .Painted(kFur);
  c.head.Draw(Blush({0.45f, -0.17f}, 0.1f, 0xFF9DBB));
  c.head.Stick(
      Extrude(HeartOutline(0.16f), 0.08f, 0.025f).Scaled(1, 0.75f, 1).Painted(Glossy(0xF5628C)),
      {0, -0.1f});
  // The whiskers of a pair fan out, because the rise counts for little at the root and much at the
  // tip. The roots are at heights -0.171 and -0.135, only 0.036 apart, while the tips at -0.242
  // and -0.05 are 0.192 apart.
  for (float rise : {-0.07f, 0.05f}) {
    c.head.ornaments += Capsule({0.56f, -0.15f + rise * 0.3f, -0.34f},
                                {0.88f, -0.13f + rise * 1.6f, -0.36f}, 0.012f, 0.008f, 4)
                            .Paired()
                            .Painted(Matt(0x9A86B8));
  }
  const Shape blade =
      Bulb({{0, 0}, {0.11f, 0.08f}, {0.185f, 0.5f}, {0.13f, 0.86f}, {0, 1}}, 0.5f).Painted(kFur);
  const Shape ear = blade + Relief(blade).Lay(Oval(0.09f, 0.33f).At(0, 0.53f).Painted(kPink));
  // Folds the ear over above 0.45. The height is split into a straight part, which stays put, and
  // the rest, which turns about the fold by 70 degrees per unit. The tip at height 1 is 0.55 past
  // the fold and turns 38.5 degrees. Below the fold the angle is zero and the point comes back
  // unchanged.
  const auto flop = [](Vec3 point) {
    const float past = std::max(point.y - 0.45f, 0.f);
    return Vec3(0, std::min(point.y, 0.45f), 0) +
           AngleAxis(-past * 70, kForward) * Vec3(point.x, past, point.z);
  };
  // The warp comes before the turn and the move, since the fold height is measured from the ear's
  // own root.
  c.head.props = {ear.Warped(flop).Turned(0, 0, -12).At(0.23f, 0.4f),
                  ear.Turned(0, 0, 10).At(-0.23f, 0.4f)};
  c.face = {.eyeKind = EyeKind::Bead,
            .eyeCenter = {0.27f, 0.07f},
            .eyeRadii = {0.108f, 0.14f},
            .iris = 0x9A4FB0,
            .line = 0xB04868,
            .brows = 0xB8A4CC,
            .browWidth = 0.036f,
            .browGap = 0.075f,
            .mouthHeight = -0.235f,
            .mouthRadius = 0.2f,
            .teeth = Teeth::Buck};
  c.skeleton = {.paint = 0xFFB868, .handSize = 0.7f, .skullRadii = {0.54f, 0.48f, 0.47f}};
  // Reads the skeleton's paint, so it must follow the assignment above. The rods end at 0.46,
  // about where the flop begins, so one straight pair serves both ears.
  c.head.bones = Shape{Rod({}, {0, 0.46f, 0}, 0.034f), Ball(0.045f).At(0.03f, 0.46f).Paired()}
                     .Turned(0, 0, -11)
                     .At(0.225f, 0.4f)
                     .Paired()
                     .Painted(c.skeleton.paint);

  SetTrunk(c,
           {{0, 0.54f}, {0.3f, 0.62f}, {0.42f, 0.88f}, {0.35f, 1.2f}, {0.22f, 1.44f}, {0, 1.53f}},
           0.92f, kFur, kFur);
  // The belly patch crosses the waist, so each half is drawn on its own part. Both arcs span 220
  // degrees, -20 to 200 above and 160 to 380 below, and so overlap by 20 degrees at either side
  // instead of merely meeting. The parts are held by pointer so that the description itself is
  // changed.
  for (auto [part, from] : {std::pair{&c.chest, -20.f}, {&c.pelvis, 160.f}}) {
    part->Draw(Fill(Arc({0.24f, 0.26f}, from, from + 220, 11))
                   .At(0, p.WaistHeight())
                   .Painted(Matt(0xFFD4E0)));
  }
  c.chest.trim = BowTie(0.22f, 0x3D9BF5).At(0, 1.35f, -0.3f);
  c.pelvis.props = {Ball(0.18f).At(0, 0.8f, 0.45f).Painted(kFur)};

  c.arm = {{Sausage(p.upperArm, 0.1f, kFur)}, {Sausage(p.forearm, 0.135f, kFur)}};
  c.arm.lower.Draw(
      Shape{Disc(0.052f), Disc(0.024f).At(0, -0.09f), Disc(0.024f).At(0.062f, -0.06f).Paired()}
          .At(0, -0.27f)
          .Painted(kPink));
  c.leg = {{Sausage(p.thigh, 0.13f, kFur)}, {Sausage(p.shin, 0.1f, kFur)}, {Shoe(p, 0.19f, kFur)}};
  c.leg.foot.Draw(
      Stroke({{0.045f, 0.1f}, {0.045f, 0.23f}}, 0.022f).Repeated(2, {0.11f, 0, 0}).Painted(kPink));

  c.core = Matt(0xF5628C);
  c.bruise = Rgb(0xE0B4DC);
  // The carrot is built upright and tilted as a whole, which keeps its leaves on its top.
  c.thrown =
      Shape{Capsule({0, 0.15f, 0}, {0, -0.3f, 0}, 0.11f, 0.03f).Painted(kCarrot),
            Capsule({0, 0.22f, 0}, {0.08f, 0.44f, 0}, 0.02f, 0.05f).Ringed(3).Painted(0x4CB848)}
          .Turned(0, 0, -50);
  return c;
}

}  // namespace smithereens
