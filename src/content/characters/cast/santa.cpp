/*
 * Builds one character description by layering clothes and hair over plain body shapes. The
 * proportions come first, because the limbs are sized from them. The trunk is filled before the
 * belt and fur trim are added to it, and the legs are assigned before their boot cuffs. Several
 * positions depend on one another, such as the hat's bobble on the hat's bend and the buckle on
 * the belt, so they have to be changed together.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {

// Santa, who is peppermint rock all the way through. He throws a present.
CharacterDescription DescribeSanta() {
  constexpr Paint kSuit{Rgb(0xF5424F), 0.12f}, kFur = Matt(0xFAFDFF), kSkin{Rgb(0xFFCFA6), 0.15f};
  constexpr Paint kLeather = Glossy(0x3A2A48), kGold = Glossy(0xFFD23A), kMitten = Matt(0x3FB060);
  CharacterDescription c;
  const Proportions& p = c.proportions = {.ankleHeight = 0.2f,
                                          .footLength = 0.54f,
                                          .shin = {0.27f, 0.145f},
                                          .thigh = {0.29f, 0.18f},
                                          .stance = 0.25f,
                                          .pelvis = {0.32f, 0.54f},
                                          .chest = {0.62f, 0.54f},
                                          .shoulderWidth = 0.5f,
                                          .shoulderDrop = 0.24f,
                                          .upperArm = {0.33f, 0.15f},
                                          .forearm = {0.38f, 0.135f},
                                          .head = {0.45f, 0.58f},
                                          .armSpread = 38};

  c.head.skin = Ellipsoid({0.56f, 0.53f, 0.52f}, 22).Painted(kSkin);
  c.head.Draw(Blush({0.36f, -0.05f}, 0.085f, 0xFF8F8F));
  c.head.skin +=
      Bulb({{0, -0.92f},
            {0.27f, -0.76f},
            {0.55f, -0.44f},
            {0.6f, -0.2f},
            {0.4f, -0.08f},
            {0, -0.06f}},
           0.8f, 20)
          .Warped([](Vec3 point) {
            // Shapes the beard to the face. The sides rise with the square of their distance from
            // the middle: at 0.6 out the change is 0.115 - 0.05 = +0.065, while the middle drops
            // by 0.05. The lower a point is, the further forward it goes, about 0.3 at the bottom.
            return point + Vec3(0, 0.32f * point.x * point.x - 0.05f, 0.28f * point.y - 0.04f);
          })
          .Painted(kFur);
  // Assigns the ornaments, so the hair tufts can only be added after it. The moustache halves
  // start 0.08 from the middle with a radius of 0.088, and so meet under the nose.
  c.head.ornaments = {
      Ball(0.1f).At(0, -0.05f, -0.56f).Painted(Glossy(0xFF8F8F)),
      Tube(
          SmoothPath({{0.08f, -0.16f, -0.56f}, {0.22f, -0.2f, -0.54f}, {0.37f, -0.13f, -0.48f}}, 2),
          0.088f, 0.03f)
          .Paired()
          .Painted(kFur)};
  // The tufts are set behind the head and then turned round it. Neighbours are about 0.31 apart
  // and 0.42 wide, so they overlap into one fringe.
  for (float angle : {-76.f, -38.f, 0.f, 38.f, 76.f}) {
    c.head.ornaments +=
        Ellipsoid({0.21f, 0.3f, 0.13f}, 8).At(0, 0, 0.47f).Turned(0, angle, 0).Painted(kFur);
  }
  // The bend grows with the square of the height. The brim at 0 doesn't move and still fits its
  // fur band, while halfway up the hat turns 15.5 degrees and at the tip 62. That carries the tip
  // to about (0.88, 0.47), which is where the bobble is put by hand below.
  const auto droop = [](Vec3 point) {
    return AngleAxis(-point.y * point.y * 62, kForward) * point;
  };
  c.head.props = {
      Shape{Bulb({{0.5f, 0}, {0.44f, 0.25f}, {0.27f, 0.55f}, {0.13f, 0.8f}, {0, 1}}, 1, 16)
                .Warped(droop)
                .Painted(kSuit),
            FurBand(0.48f, 0.115f, kFur), Ball(0.14f).At(0.85f, 0.44f).Painted(kFur)}
          .Turned(10, 0, 0)
          .At(0, 0.36f, 0.03f)};
  c.face = {.eyeKind = EyeKind::Bead,
            .eyeCenter = {0.2f, 0.1f},
            .eyeRadii = {0.078f, 0.096f},
            .iris = 0x3D7BC8,
            .line = 0xE06A78,
            .brows = 0xFFFFFF,
            .browWidth = 0.06f,
            .browGap = 0.05f,
            .mouthHeight = -0.33f,
            .mouthRadius = 0.17f};
  c.skeleton = {.paint = Glossy(0xFFFAF4),
                .stripes = Glossy(0xF5424F),
                .thickness = 0.04f,
                .skullRadii = {0.48f, 0.46f, 0.44f}};

  SetTrunk(c,
           {{0, 0.56f}, {0.42f, 0.66f}, {0.62f, 1.02f}, {0.55f, 1.42f}, {0.33f, 1.7f}, {0, 1.8f}},
           0.9f, kSuit, kSuit);
  // The strip's lower end, 1.34 - 0.25 = 1.09, meets the top of the belt at 0.92 + 0.17.
  c.chest.Draw(Fill(RectangleOutline({0.17f, 0.5f})).At(0, 1.34f).Painted(kFur));
  // The belt's radius of 0.635 just clears the trunk's widest 0.62, and it is squashed by the
  // trunk's own 0.9 to fit front and back.
  c.pelvis.skin +=
      {Cylinder(0.635f, 0.17f, 0.025f, 24).Scaled(1, 1, 0.9f).At(0, 0.92f).Painted(kLeather)};
  c.pelvis.skin += FurBand(0.48f, 0.085f, kFur).Scaled(1, 1, 0.9f).At(0, 0.74f);
  // The buckle is centred on the belt, 0.92 + 0.085 = 1.005, and lies just in front of it, the
  // belt's front being at depth -0.635 * 0.9, about -0.57.
  c.pelvis.props = {Shape{Box({0.3f, 0.25f, 0.06f}, 0.025f).Painted(kGold),
                          Box({0.17f, 0.12f, 0.07f}).Painted(kLeather)}
                        .At(0, 1.005f, -0.58f)};

  c.arm.upper.skin = Sausage(p.upperArm, 0.14f, kSuit);
  // The sleeve is cut to 0.2 of the forearm's 0.38 to leave room for the mitten, whose top at
  // -0.23 is covered by the cuff at -0.24.
  c.arm.lower.skin = {Sausage({0.2f, p.forearm.radius}, 0.125f, kSuit),
                      Ellipsoid({0.145f, 0.18f, 0.115f}, 12).At(0, -0.41f).Painted(kMitten)};
  c.arm.lower.ornaments = {Band(0.125f, 0.06f, kFur).At(0, -0.24f),
                           Capsule({0.08f, -0.36f, 0}, {0.18f, -0.4f, 0}, 0.06f).Painted(kMitten)};
  c.leg = {{Sausage(p.thigh, 0.155f, kSuit)},
           {Sausage(p.shin, 0.14f, kLeather)},
           {Shoe(p, 0.18f, kLeather)}};
  c.leg.lower.ornaments = Band(0.145f, 0.055f, kFur).At(0, -0.04f);

  c.core = Matt(0xB01E3C);
  c.bruise = Rgb(0xD0A8D0);
  // The ribbons are 0.375 across against the box's 0.36, so they stand 0.0075 proud of its sides
  // instead of being lost in them.
  c.thrown = Shape{Box(Vec3(0.36f), 0.02f).Painted(0x3FB060),
                   Box({0.375f, 0.375f, 0.09f}).Ringed(4).Painted(kGold),
                   BowTie(0.16f, kGold).At(0, 0.23f)}
                 .Turned(20, 30, 10);
  return c;
}

}  // namespace smithereens
