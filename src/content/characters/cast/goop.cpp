#include "content/characters/cast/cast.h"
#include "content/characters/tailoring.h"

namespace smithereens {

// A bell of green slime that has swallowed a few things. He throws a gob of himself.
CharacterDescription DescribeGoop() {
  constexpr Paint kSlime = Glossy(0x6FE04A), kDeep = Glossy(0x3FC04A), kBubble = Glossy(0xC4FAA8);
  CharacterDescription c;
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

  c.head.skin =
      Bulb({{0, -0.72f}, {0.6f, -0.66f}, {0.77f, -0.42f}, {0.72f, 0.1f}, {0.5f, 0.56f}, {0, 0.78f}},
           0.86f)
          .Painted(kSlime);
  c.head.props = {
      Tube(SmoothPath({{0.02f, 0.64f, 0}, {0.1f, 0.86f, 0}, {0.25f, 1, 0}, {0.4f, 0.98f, 0}}), 0.2f,
           0.035f)
          .Painted(kSlime)};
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
  c.skeleton = {.paint = 0xF4FFE0, .thickness = 0.042f, .skullRadii = {0.58f, 0.56f, 0.52f}};

  c.chest.skin =
      Bulb({{0, 0.66f}, {0.62f, 0.7f}, {0.81f, 0.9f}, {0.74f, 1.28f}, {0.5f, 1.45f}, {0, 1.5f}},
           0.85f, 24)
          .Graded(kDeep, kSlime);
  c.chest.Draw(
      Shape{Disc(0.07f).At(-0.35f, 1), Disc(0.04f).At(-0.2f, 0.92f), Disc(0.045f).At(0.42f, 1.04f)}
          .Painted(kBubble));
  c.chest.bones = Extrude(StarOutline(5, 0.14f, 0.07f), 0.06f, 0.015f)
                      .Turned(0, 0, 15)
                      .At(0.18f, 1.02f, -0.15f)
                      .Painted(Glossy(0xFFCB35));
  c.pelvis.skin =
      Bulb({{0, 0.46f}, {0.7f, 0.42f}, {0.93f, 0.5f}, {0.8f, 0.72f}, {0.5f, 0.92f}, {0, 0.98f}}, 1,
           30)
          .Warped([](Vec3 point) {
            const float lobe = std::cos(6 * std::atan2(point.x, point.z)) *
                               (point.x * point.x + point.z * point.z);
            return Vec3(point.x * (1 + 0.07f * lobe), point.y - 0.07f * lobe,
                        point.z * (0.85f + 0.06f * lobe));
          })
          .Graded(kSlime, kDeep);
  const Shape drip = Capsule({}, {0, -0.14f, 0}, 0.035f, 0.065f).Painted(kSlime);
  c.pelvis.ornaments = drip.At(0.76f, 0.42f, -0.38f) + drip.Scaled(0.75f).At(-0.74f, 0.41f, -0.38f);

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
