/*
 * Builds one character description on the default proportions, which it reads for the limbs but
 * doesn't change. The trunk is filled first, then the scarf is put round its neck, and its loose
 * ends are added to the same trim.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {

// An orange stick figure with a scarf, a tuft and a plaster. He throws a tomato.
CharacterDescription DescribeSticks() {
  constexpr Paint kSkin{Rgb(0xFF9C26), 0.4f};
  CharacterDescription c;
  const Proportions& p = c.proportions;

  c.head.skin = Ellipsoid({0.72f, 0.63f, 0.645f}).Painted(kSkin);
  // Three strands that thicken towards their tips. The outer ones rise 0.11 and the middle one
  // 0.21, and the added 0.02 makes the tuft lean: the tips are at -0.12, 0.02 and 0.16.
  for (float side : {-1.f, 0.f, 1.f}) {
    const Vec3 root(side * 0.04f, 0.6f, -0.06f);
    c.head.ornaments +=
        Capsule(root, root + Vec3(side * 0.1f + 0.02f, side ? 0.11f : 0.21f, 0), 0.028f, 0.064f)
            .Painted(kSkin);
  }
  c.head.Draw(Blush({0.48f, -0.16f}, 0.093f, 0xFF6A45));
  // The plaster and its pad are turned and moved as one, so the pad stays in the middle.
  c.head.Draw(Layers({Fill(RectangleOutline({0.2f, 0.085f}, 0.04f)).Painted(Matt(0xFFE6C4)),
                      Quad({0.07f, 0.085f}).Painted(Matt(0xF2C594))})
                  .Turned(0, 0, -52)
                  .At(0.5f, 0.3f));
  c.face = {.line = 0x7A2E14, .brows = 0x7A2E14};
  c.skeleton = {.skullRadii = {0.61f, 0.55f, 0.55f}};

  SetTrunk(
      c, {{0, 0.91f}, {0.22f, 0.98f}, {0.305f, 1.2f}, {0.285f, 1.48f}, {0.21f, 1.71f}, {0, 1.81f}},
      0.9f, kSkin, kSkin);
  c.chest.trim = Torus(0.2f, 0.056f).Turned(-12, 0, 0).At(0, 1.71f, -0.02f).Painted(0x7A60E0);
  // Both ends hang from one knot, 34 degrees apart. They are flattened before being turned, so
  // that the flat side tilts with them.
  for (float tilt : {-8.f, -42.f}) {
    c.chest.trim += Capsule({}, {0, -0.16f, 0}, 0.03f, 0.06f)
                        .Scaled(1, 1, 0.5f)
                        .Turned(14, 0, tilt)
                        .At(-0.1f, 1.67f, -0.255f)
                        .Painted(0x8A72EA);
  }

  c.arm.upper.skin = Sausage(p.upperArm, 0.097f, kSkin);
  SetForearm(c.arm.lower, p.forearm, kSkin, 0.147f, kSkin);
  c.leg.upper.skin = Sausage(p.thigh, 0.107f, kSkin);
  c.leg.lower.skin = Sausage(p.shin, 0.098f, kSkin);
  c.leg.foot.skin = Shoe(p, 0.165f, kSkin);

  c.thrown = {
      Ellipsoid({0.22f, 0.19f, 0.22f}).Painted(Glossy(0xF0383E)),
      Extrude(StarOutline(5, 0.13f, 0.05f), 0.03f).Turned(90, 0, 0).At(0, 0.185f).Painted(0x4CB848),
      Capsule({0, 0.18f, 0}, {0.02f, 0.26f, 0}, 0.02f).Painted(0x3A9A3C)};
  return c;
}

}  // namespace smithereens
