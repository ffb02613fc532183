/*
 * Builds one character description, starting with the proportions, which the later head and limb
 * shapes read back. Chest and pelvis shapes are written in heights off the floor, while the head
 * and limbs use coordinates of their own part. That is why the slime shading has to be told a base
 * height for the head but takes 0 for the trunk.
 */
#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {

namespace {

// The slime is clearer, and so lighter, towards the top. `base` is the shape's height off the
// floor.
Shape Slimy(const Shape& shape, float base) {
  // The blend runs from height 0.4 to 2.3, so a point 1.35 off the floor gets the colour halfway:
  // (1.35 - 0.4) / 1.9 = 0.5.
  return shape.PaintedBy([=](Vec3 point) {
    return Paint(Lerp(Rgb(0x40C84C), Rgb(0x94F458), InverseLerp(0.4f, 2.3f, base + point.y)),
                 0.55f);
  });
}

}  // namespace

// A bell of green slime that has swallowed a few things. He throws a gob of himself.
CharacterDescription DescribeGoop() {
  constexpr Paint kSlime{Rgb(0x64DC50), 0.55f}, kDeep{Rgb(0x40C84C), 0.55f},
      kBubble = Glossy(0xC4FAA8);
  CharacterDescription c;
  // The reference names the description's own proportions, not a copy, so the shapes below follow
  // any change made here. Fields left out of the list keep their defaults.
  const Proportions& p = c.proportions = {.ankleHeight = 0.17f,
                                          .footLength = 0.5f,
                                          .shin = {0.2f, 0.15f},
                                          .thigh = {0.22f, 0.17f},
                                          .stance = 0.3f,
                                          .pelvis = {0.26f, 0.52f},
                                          .chest = {0.5f, 0.6f},
                                          .shoulderWidth = 0.66f,
                                          .shoulderDrop = 0.14f,
                                          .upperArm = {0.26f, 0.14f},
                                          .forearm = {0.28f, 0.14f},
                                          .head = {0.48f, 0.72f},
                                          .armSpread = 48};

  // Bends only what lies above 0.6. The tip at 1.05 moves sideways by 1.7 * 0.45^2, about 0.34.
  // Without the max, squaring would push the lower part sideways as well.
  const auto curl = [](Vec3 point) {
    return point + kRight * (1.7f * std::pow(std::max(point.y - 0.6f, 0.f), 2.f));
  };
  const Outline bell{{0, -0.9f},     {0.6f, -0.84f}, {0.77f, -0.52f},
                     {0.75f, -0.1f}, {0.65f, 0.28f}, {0.46f, 0.56f},
                     {0.2f, 0.76f},  {0.1f, 0.98f},  {0, 1.05f}};
  c.head.skin = Slimy(Bulb(bell, 0.86f).Warped(curl), p.NeckHeight() + p.head.length);
  c.head.Draw(Shape{Disc(0.06f).At(0.52f, -0.3f), Disc(0.035f).At(0.6f, -0.17f),
                    Disc(0.04f).At(-0.52f, -0.36f)}
                  .Painted(kBubble));
  c.head.Draw(
      Stroke(Bow({-0.52f, 0.3f}, {-0.27f, 0.57f}, 0.04f), 0.06f).Painted(Glowing(0xE4FFD4)));
  c.face = {.eyeCenter = {0.26f, 0.1f},
            .eyeRadii = {0.185f, 0.21f},
            .iris = 0x9A4FE0,
            .line = 0x1E6B2A,
            .mouthHeight = -0.24f,
            .mouthRadius = 0.27f,
            .teeth = Teeth::Single,
            .throat = 0x14481E};
  c.skeleton = {.paint = Glossy(0xD4B8FF), .skullRadii = {0.58f, 0.56f, 0.52f}};

  c.chest.skin = Slimy(Bulb({{0, 0.5f},
                             {0.55f, 0.5f},
                             {0.86f, 0.64f},
                             {0.81f, 0.98f},
                             {0.73f, 1.34f},
                             {0.4f, 1.5f},
                             {0, 1.52f}},
                            0.86f, 26),
                       0);
  c.chest.Draw(
      Shape{Disc(0.07f).At(-0.38f, 1.06f), Disc(0.04f).At(-0.22f, 0.96f), Disc(0.045f).At(0.42f, 1)}
          .Painted(kBubble));
  c.chest.bones = Extrude(StarOutline(5, 0.14f, 0.07f), 0.06f, 0.015f)
                      .Turned(0, 0, 15)
                      .At(0.18f, 1.02f, -0.15f)
                      .Painted(Glossy(0xFFCB35));
  // Seven lumps make a skirt round the base. Each is moved out first and turned afterwards, which
  // carries it round the axis; turned first, they would all pile up at the front. The last scaling
  // squashes the whole ring to match the body's depth. Dividing by 7.f keeps the fraction of the
  // 51.43 degree step. As seven is odd, the first and last lumps are neighbours and both large.
  for (int i = 0; i < 7; ++i) {
    const float size = i % 2 ? 0.88f : 1.05f;
    c.pelvis.skin += Slimy(Ellipsoid(Vec3(0.39f, 0.21f, 0.36f) * size, 14)
                               .At(0, 0.58f, -0.66f)
                               .Turned(0, 14 + i * 360 / 7.f, 0)
                               .Scaled(1, 1, 0.86f),
                           0);
  }
  const Shape drip = Capsule({}, {0, -0.16f, 0}, 0.035f, 0.065f).Painted(kDeep);
  // The second drip is shrunk before it is moved, so its position stays as written; the other
  // order would pull it in from -0.72 to -0.504.
  c.pelvis.ornaments = {drip.At(0.82f, 0.44f, -0.12f), drip.Scaled(0.7f).At(-0.72f, 0.44f, -0.36f)};

  // Assigning the arm replaces both of its parts, so the forearm has to be filled in after this
  // line.
  c.arm = {{Sausage(p.upperArm, 0.13f, kSlime)}};
  SetForearm(c.arm.lower, {p.forearm.length, 0.13f}, kSlime, 0.15f, kSlime);
  c.leg = {{Sausage(p.thigh, 0.15f, kDeep)},
           {Sausage(p.shin, 0.14f, kDeep)},
           {Shoe(p, 0.2f, kSlime).Scaled(1.15f, 0.8f, 1)}};

  c.core = Glossy(0x1E8B3A);
  c.bruise = Rgb(0xB4B4C8);
  c.thrown = Shape{Ball(0.2f), Capsule({}, {-0.2f, 0.22f, 0}, 0.14f, 0.04f),
                   Ball(0.06f).At(0.24f, -0.12f), Ball(0.04f).At(-0.3f, 0.34f)}
                 .Painted(kSlime);
  return c;
}

}  // namespace smithereens
