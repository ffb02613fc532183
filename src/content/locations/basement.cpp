/*
 * Builds the basement level: small functions each return a painted Shape around an origin of their
 * own, and Room moves them into place and joins them into one solid piece of scenery. Lamplight is
 * kept apart because it needs a translucent material. BuildBasement lays the stage, sets the light
 * and then adds both pieces. The lamp, its glow and its point light are all placed from kLamp, so
 * they move together.
 */
#include <cmath>

#include "content/locations/locations.h"
#include "content/locations/props.h"
#include "content/locations/stage.h"
#include "engine/render/environment.h"

namespace smithereens {
namespace {

using namespace Toybox;

constexpr std::uint32_t kTimber = 0x9A5A3C;
constexpr Vec3 kLamp{0, 4.3f, 1.9f};

Shape BrickWall() {
  const auto colorAt = [](Vec2 centre, RandomSource& random) {
    // Bricks darken away from a point 2.25 up the middle of the wall: one that is 3.45 away gets a
    // weight of 1, the dark end of the mix, give or take 0.16 of noise.
    const float away = glm::distance(centre, Vec2(0, 2.25f)) / 3.45f;
    return Mix(0x35BCC4, 0x1F6FA8, away + random.Range(-0.16f, 0.16f));
  };
  const Shape bricks = LayMasonry(
      {.area = kWallArea, .pitch = {0.78f, 0.385f}, .mortar = 0x2484A8, .colorAt = colorAt});
  return Shape{bricks, Box({11, 0.3f, 0.15f}, 0.045f).At(0, 0.15f, -0.07f).Painted(0x27548C),
               Box({11, 0.54f, 0.6f}, 0.06f).At(0, 5.75f, -0.3f).Painted(kTimber)}
      .At(0, 0, kBackWall);
}

// The tile stays unpainted and its details get pale paints, because the tint at the end colours
// the plank as a whole. The details sit at z -0.003, just in front of the face, so that they don't
// flicker against it.
Shape Plank(RandomSource& random) {
  Shape plank = Tile({0.472f, 2.535f}, 0.024f);
  for (int i = 0; i < 6; ++i) {
    const Shape grain = Fill(OvalOutline({0.009f, random.Range(0.18f, 0.45f)}, 4));
    const Vec3 at{random.Range(-0.18f, 0.18f), random.Range(-0.75f, 0.75f), -0.003f};
    plank += grain.At(at).Painted(0xE0D4D0);
  }
  plank += Disc(0.02f, 6).At(0.135f, -1.15f, -0.003f).Paired().Painted(0x887078);
  return plank.Tinted(Mix(0xB06E44, 0xD0925A, random.Value()));
}

Shape Floorboards() {
  RandomSource random(3);
  Shape floor = Quad(kFloorArea.Size()).At({kFloorArea.Center(), 0.03f}).Painted(0x4A2420);
  for (int column = -11; column <= 11; ++column) {
    // The first board starts up to 1.8 behind the wall, which staggers the joints between columns.
    // That has to stay below the step of 2.55, or a gap could open at the wall. Here z is the
    // board's far end, hence the half step of 1.275 to its centre.
    for (float z = kBackWall + random.Range(0.f, 1.8f); z > kFloorArea.min.y; z -= 2.55f) {
      floor += Plank(random).At(column * 0.48f, z - 1.275f);
    }
  }
  return LaidFlat(floor);
}

Shape Rug() {
  return {FloorRing(0, 0.42f, 0x8A72EA),     FloorRing(0.42f, 0.72f, 0x7A60E0),
          FloorRing(0.72f, 1.02f, kCream),   FloorRing(1.02f, 1.32f, 0x6A4FD0),
          FloorRing(1.32f, 1.62f, 0x5A40BC), FloorRing(1.62f, 1.72f, kYellow)};
}

Shape Shelf() {
  const Shape bracket = Box({0.09f, 0.5f, 0.09f}, 0.03f).Turned(-45, 0, 0).Painted(kTimber);
  return {Box({2.3f, 0.12f, 0.6f}, 0.04f).At(-0.3f, -0.06f).Painted(0xF2BC72),
          bracket.At(-1.05f, -0.28f, 0.08f).Repeated(2, {1.55f, 0, 0}),
          PaintCan(kBlue).Scaled(1.1f).At(-0.98f, 0),
          PaintCan(kPink).At(-0.44f, 0),
          PaintCan(kYellow).Scaled(1.15f).At(0.05f, 0),
          PaintCan(kRed).Scaled(0.85f).At(0.52f, 0)};
}

Shape Plumbing() {
  Outline run{{0, 0}};
  // The bend is a quarter circle about (0.38, 3.9), from (0, 3.9) to (0.38, 4.28), so it meets the
  // upright and the level run without a kink.
  for (const Vec2& point : Arc({0.38f, 0.38f}, 180, 90, 5))
    run.push_back(point + Vec2(0.38f, 3.9f));
  run.emplace_back(4, 4.28f);
  const Shape collar = Cylinder(0.165f, 0.15f, 0.03f, 14).Painted(0xE8932E);
  const Shape valve{Torus(0.255f, 0.048f, 20, 6), Ball(0.07f), Box({0.5f, 0.05f, 0.05f}).Ringed(3)};
  const Shape gauge{Torus(0.2f, 0.04f, 20, 6).Turned(90, 0, 0).Painted(kSteel),
                    Rod({}, {0, 0, 0.2f}, 0.2f).Painted(Glowing(0xEEE6DC)),
                    Capsule({0, 0, -0.02f}, {0.09f, 0.11f, -0.02f}, 0.03f, 0.01f).Painted(kRed)};
  return {Tube(ToPath(run), 0.12f, 0.12f, 12).Painted(0xFFC247),
          collar.At(0, 2.1f).Repeated(2, {0, 1.65f, 0}), collar.Turned(0, 0, 90).At(1.1f, 4.28f),
          valve.Turned(90, 0, 0).At(0, 2.67f, -0.28f).Painted(kRed), gauge.At(0, 3.36f, -0.25f)};
}

Shape Bunting() {
  constexpr std::uint32_t kFlags[] = {kRed, kYellow, kBlue, kPink, kGreen};
  // The cord is held at 5.4 at each multiple of 3 and sags to 4.86 halfway, as at x 1.5.
  const auto cord = [](float x) { return Vec2(x, 5.4f - 0.54f * std::abs(std::sin(x * kPi / 3))); };
  const Shape flag = Extrude({{-0.18f, 0}, {0, -0.4f}, {0.18f, 0}}, 0.03f);
  Shape bunting;
  Outline line;
  for (int i = -12; i < 12; ++i) {
    // Seven flags go to a swag of 3. The half step keeps them off the points where the cord is
    // held, at which its slope jumps.
    const float x = (i + 0.5f) * 3 / 7;
    const Vec2 along = cord(x + 0.01f) - cord(x - 0.01f);
    const float slope = glm::degrees(std::atan2(along.y, along.x));
    // Adding 12 keeps the index from going negative: i starts at -12, and -12 % 5 is -2.
    bunting += flag.Turned(0, 0, slope).At({cord(x), 0}).Painted(kFlags[(i + 12) % 5]);
    line.insert(line.end(), {cord(i * 3 / 7.f), cord(x)});
  }
  return bunting + Stroke(line, 0.03f).At(0, 0, -0.03f).Painted(kCream);
}

Shape Lamp() {
  const Outline shade{{0.555f, 0}, {0.525f, 0.12f}, {0.435f, 0.255f}, {0.285f, 0.37f}, {0, 0.43f}};
  return {Rod({0, 0.5f, 0}, {0, 3.5f, 0}, 0.018f).Painted(kInk),
          Lathe(shade, 28).Painted(Paint(Rgb(kRed), 0, 0.35f)),
          Cylinder(0.11f, 0.16f, 0.03f).At(0, 0.39f).Painted(kYellow),
          Torus(0.555f, 0.027f, 28, 6).Painted(kCream),
          Cylinder(0.54f, 0.015f, 0, 28).Painted(Glowing(0xFFDD88)),
          Ball(0.165f).At(0, -0.045f).Painted(Glowing(0xFFFFF0))};
}

Shape ToyBlock(std::uint32_t color) {
  const Shape star = Fill(StarOutline(5, 0.11f, 0.055f)).Painted(Glowing(0xFFE4B0));
  // The star lies 0.003 in front of the face at -0.165. Raising the block by half its side stands
  // it on its origin, so a second one stacks at a height of 0.33, as in Room.
  return (RoundedBox(Vec3(0.33f), 0.045f).Painted(color) + star.At(0, 0, -0.168f)).At(0, 0.165f);
}

Shape Room() {
  return {BrickWall(),
          Floorboards(),
          Rug(),
          Crate(1.08f, 0xB8703C).Turned(0, -28, 0).At(-2.05f, 0, 2.45f),
          Crate(0.66f, 0x7A60E0).Turned(0, 6, 0).At(-2.2f, 1.08f, 2.5f),
          Crate(0.85f, 0x3D9BF5).Turned(0, 12, 0).At(-3.4f, 0, 2.3f),
          Barrel(0xF0645A, kSteel).At(2, 0, 2.35f),
          PaintCan(kGreen).Scaled(0.9f).At(2.05f, 1.26f, 2.35f),
          Barrel(0x7ED957, kSteel).Scaled(0.85f).At(3.2f, 0, 2.6f),
          Shelf().At(-1.8f, 3.45f, 3),
          Plumbing().At(1.8f, 0, 3.06f),
          Bunting().At(0, -0.2f, 2.85f),
          Lamp().At(kLamp),
          ToyBlock(kBlue).Turned(0, -28, 0).At(-1.42f, 0, -1.75f),
          ToyBlock(kRed).Turned(0, -4, 0).At(-1.41f, 0.33f, -1.75f),
          ToyBlock(kGreen).Turned(0, 22, 0).At(-1, 0, -1.9f)};
}

Shape Lamplight() {
  return Shape{Beam(1.26f, 5.1f, 3.9f, Rgb(0xFFE9A0, 0.36f)),
               Halo(0.95f, Rgb(0xFFF0B0, 0.85f)).At(0, -0.12f, -0.08f)}
      .At(kLamp);
}

}  // namespace

void BuildBasement(SceneObject& root) {
  AddStage(root, Setting::Indoors);
  SceneryLight& light = root.Add<Environment>().scenery;
  light.rig.ambientAbove = {0.7f, 0.72f, 0.86f};
  light.rig.ambientBelow = {0.68f, 0.6f, 0.68f};
  light.occlusion = 0.26f;
  light.points = {{kLamp - kUp * 1.2f, {0.3f, 0.24f, 0.08f}, 3.6f}};
  AddScenery(root, "Basement", Room);
  AddScenery(root, "Lamplight", Lamplight, Material::Translucent());
}

}  // namespace smithereens
