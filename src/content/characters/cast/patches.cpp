/*
 * Builds one character description whose left and right limbs differ. Small local functions make
 * an ear, an arm or a leg from the paints they are given, so the sides share their shape and
 * differ only in colour. Those functions read the proportions, which are therefore set first. The
 * trunk is likewise filled before its patches, bow and heart are added.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {

// A teddy that has been mended with whatever was to hand. He throws a spare button.
CharacterDescription DescribePatches() {
  constexpr Paint kFur{Rgb(0xCF8A45), 0.08f}, kCream = Matt(0xFFE6C4), kPink = Matt(0xFF9DBB);
  constexpr Paint kTeal = Matt(0x37CDBE), kMustard = Matt(0xF7CB4E);
  CharacterDescription c;
  const Proportions& p = c.proportions = {.ankleHeight = 0.24f,
                                          .footLength = 0.6f,
                                          .shin = {0.24f, 0.19f},
                                          .thigh = {0.28f, 0.21f},
                                          .stance = 0.26f,
                                          .pelvis = {0.3f, 0.48f},
                                          .chest = {0.56f, 0.46f},
                                          .shoulderWidth = 0.42f,
                                          .shoulderDrop = 0.22f,
                                          .upperArm = {0.3f, 0.15f},
                                          .forearm = {0.3f, 0.16f},
                                          .head = {0.52f, 0.68f},
                                          .armSpread = 34};

  c.head.skin = Ellipsoid({0.75f, 0.62f, 0.62f}, 26).Painted(kFur);
  // These points are both the patch's inner edge and the line of stitches, so the two can't drift
  // apart.
  const Outline seam{{-0.08f, 0.58f}, {0.05f, 0.33f}, {0.62f, 0.27f}};
  // The two extra points close the patch along the top of the head. They lie just inside its
  // outline: for (0.5, 0.45), (0.5 / 0.75)^2 + (0.45 / 0.62)^2 is about 0.97, where 1 would be the
  // edge. The stitches run along the seam only.
  c.head.Draw(
      Layers({Fill({seam[0], seam[1], seam[2], {0.5f, 0.45f}, {0.25f, 0.575f}}).Painted(kMustard),
              Stitches(seam, 0.12f)}));
  c.head.skin += Ellipsoid({0.33f, 0.27f, 0.24f}).At(0, -0.22f, -0.44f).Painted(kCream);
  c.head.Stick(Ellipsoid({0.11f, 0.072f, 0.06f}).Painted(Glossy(kFaceInk)), {0, -0.1f});
  // The ear is made in place on one side, so the other is got by mirroring. The pink pad reaches
  // depth -0.145 and the fur only -0.13, which lets the pad show in front.
  const auto ear = [&](Paint fur) {
    return Shape{Ellipsoid({0.25f, 0.25f, 0.13f}).Painted(fur),
                 Ellipsoid({0.14f, 0.14f, 0.06f}).At(0, 0, -0.085f).Painted(kPink)}
        .At(0.55f, 0.52f);
  };
  c.head.props = {ear(kFur), ear(kTeal).Mirrored()};
  c.face = {.eyeKind = EyeKind::Bead,
            .eyeCenter = {0.31f, 0.08f},
            .eyeRadii = {0.1f, 0.118f},
            .iris = 0x8A4B2A,
            .brows = 0x7A4420,
            .browWidth = 0.04f,
            .browGap = 0.07f,
            .mouthHeight = -0.255f,
            .mouthRadius = 0.16f,
            .teeth = Teeth::Single};
  c.skeleton = {.thickness = 0.038f, .skullRadii = {0.62f, 0.53f, 0.52f}};
  // Takes its paint from the skeleton, so that has to be set beforehand.
  c.head.bones =
      Torus(0.1f, 0.04f).Turned(90, 0, 0).At(0.48f, 0.44f).Paired().Painted(c.skeleton.paint);

  SetTrunk(c, {{0, 0.56f}, {0.38f, 0.66f}, {0.53f, 0.98f}, {0.47f, 1.33f}, {0.3f, 1.6f}, {0, 1.7f}},
           0.88f, kFur, kFur);
  // Each patch is turned about its own centre and then moved; turning it last would swing it away
  // from its place.
  c.chest.Draw(Patch({0.3f, 0.26f}, kTeal).Turned(0, 0, -12).At(0.14f, 1.25f));
  c.pelvis.Draw(Patch({0.2f, 0.18f}, kPink).Turned(0, 0, 16).At(-0.2f, 0.9f));
  c.chest.trim = BowTie(0.26f, 0xF0484E).At(0, 1.53f, -0.37f);
  c.chest.bones =
      Extrude(HeartOutline(0.24f), 0.1f, 0.03f).At(0.1f, 1.3f, -0.12f).Painted(Glossy(0xF0484E));

  // Builds a whole arm, paw pads included, so that a new paint can't leave the pads behind.
  const auto arm = [&](Paint upper, Paint lower) {
    CharacterDescription::Arm limb{{Sausage(p.upperArm, 0.16f, upper)},
                                   {Sausage(p.forearm, 0.19f, lower)}};
    limb.lower.Draw(Shape{Oval(0.085f, 0.07f), Disc(0.032f).At(0, -0.12f),
                          Disc(0.032f).At(0.085f, -0.085f).Paired()}
                        .At(0, -0.27f)
                        .Painted(kCream));
    return limb;
  };
  c.arm = arm(kFur, kFur);
  c.otherArm = arm(kFur, kMustard);
  // The given paint reaches only the thigh and shin; the shoe keeps the main fur on both sides.
  const auto leg = [&](Paint fur) {
    CharacterDescription::Leg limb{
        {Sausage(p.thigh, 0.19f, fur)}, {Sausage(p.shin, 0.18f, fur)}, {Shoe(p, 0.235f, kFur)}};
    limb.foot.Draw(Oval(0.12f, 0.1f).At(0.05f, 0.21f).Painted(kCream));
    return limb;
  };
  c.leg = leg(kPink);
  c.otherLeg = leg(kFur);

  c.core = Matt(0xFFF4E4);
  c.bruise = Rgb(0xC8A0B8);
  // The button's holes are dark pegs, not cuts. They are 0.07 tall against the disc's 0.06, and so
  // stand out by 0.005 on each face. The first Painted covers just the disc and rim, which lets
  // the pegs keep their own paint.
  c.thrown = Shape{Cylinder(0.25f, 0.06f, 0.02f).At(0, -0.03f), Torus(0.23f, 0.045f)}.Painted(
                 Glossy(0x37CDBE)) +
             Cylinder(0.035f, 0.07f).At(0.085f, -0.035f).Ringed(4).Painted(kFaceInk);
  // Ringing the pegs needs the button lying flat about the upright axis, so it is stood on edge
  // only once complete.
  c.thrown = c.thrown.Turned(90, 0, 0);
  return c;
}

}  // namespace smithereens
