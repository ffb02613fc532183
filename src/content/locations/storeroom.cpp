/*
 * Builds a warehouse level. Small shape functions each model one object about its own origin, with
 * its front towards -Z, where the camera stands; Room moves the fixed ones into place and joins
 * them into a single Shape, while Glare holds the see-through light around the lamps.
 * BuildStoreroom lays the common stage first, then sets the light, adds both shapes as scenery and
 * mounts the fan blades as a separate prop, because they turn.
 */
#include <cmath>

#include "content/locations/locations.h"
#include "content/locations/props.h"
#include "content/locations/stage.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace smithereens {
namespace {

using namespace Toybox;

constexpr std::uint32_t kUpright = 0x3C73D2;
constexpr std::uint32_t kBeam = 0xFF7A1C;
constexpr std::uint32_t kCharcoal = 0x403A58;
// This moves the drawn wall and what is placed relative to it. Misses still end at kBackWall, 3.3,
// which is also the depth of the racks' centre line.
constexpr float kWall = 3.75f;  // Further back than usual, to make room for the racks.
constexpr float kBay = 1.75f;
constexpr float kShelves[] = {0.2f, 1.45f, 2.7f, 3.95f};
constexpr Vec3 kStripLight{0, 4.48f, 1.9f};  // The middle one of three.
constexpr float kLightPitch = 3.4f;
constexpr Vec3 kFan{-0.5f, 3.95f, kWall - 0.12f};

Shape Shell() {
  const auto wallColor = [](Vec2 centre, RandomSource& random) {
    if (centre.y < 1.3f) return Mix(0x4FB8A8, 0x3FA098, random.Value());
    return Mix(0xFFE49C, 0xF0B868, std::abs(centre.y - 3) / 4 + random.Range(-0.1f, 0.15f));
  };
  const auto floorColor = [](Vec2 centre, RandomSource& random) {
    // Column plus row number, so neighbouring tiles differ by one and alternate. A negative odd
    // sum leaves -1, which still counts as true. Dark tiles get a blend of 0.85 to 1 and light
    // ones 0 to 0.15, so the two never come close.
    const bool isDark =
        std::lround(centre.x / 0.9f + (centre.y - kFloorArea.min.y) / 0.9f - 0.5f) % 2;
    return Mix(0xF2E4C8, 0x62B4AC, (isDark ? 0.85f : 0) + random.Range(0.f, 0.15f));
  };
  const Masonry wall{.area = kWallArea,
                     .pitch = {1.3f, 0.65f},
                     .joint = 0.015f,
                     .bevel = 0.03f,
                     .roughness = 0,
                     .mortar = 0xD8A060,
                     .colorAt = wallColor};
  // The far edge is replaced by kWall, or the floor would not follow the wall when that is moved.
  // Stagger stays at zero because floorColor counts on tiles that line up in both directions.
  const Masonry floor{.area = {kFloorArea.min, {kFloorArea.max.x, kWall}},
                      .pitch = {0.9f, 0.9f},
                      .joint = 0.012f,
                      .bevel = 0.02f,
                      .stagger = 0,
                      .roughness = 0,
                      .mortar = 0x5C8C8C,
                      .colorAt = floorColor};
  return LayMasonry(wall).At(0, 0, kWall) + LaidFlat(LayMasonry(floor));
}

// Runs along X, centred, facing -Z.
Shape HazardTape(int stripes) {
  constexpr float kPitch = 0.34f;
  const float length = stripes * kPitch;
  // A slanted stripe spans 0.31 of the 0.34 pitch, so yellow shows between two of them. It lies
  // 0.004 in front of the yellow strip to keep the two from flickering.
  const Shape stripe = Fill({{0, -0.09f}, {0.17f, -0.09f}, {0.31f, 0.09f}, {0.14f, 0.09f}});
  return {Quad({length, 0.18f}).Painted(kYellow),
          stripe.At(-length / 2, 0, -0.004f).Repeated(stripes, {kPitch, 0, 0}).Painted(kCharcoal)};
}

Shape LoadingBay() {
  // Nine stripes make 3.06, which is 2.88 plus one tape width of 0.18, so the long tapes close the
  // corners. The side tapes, at 2.72, overlap them by 0.01 at each end and lie 0.002 lower for
  // that reason. The mat is lower still and reaches 0.05 under the tape.
  const Shape sides{HazardTape(9).At(0, -1.44f).Repeated(2, {0, 2.88f, 0}),
                    HazardTape(8).Turned(0, 0, 90).At(1.44f, 0, 0.002f).Paired()};
  const Shape mat = Quad({2.8f, 2.8f}).At(0, 0, 0.008f).Painted(0x3C74C8);
  const Shape target = Lathe({{0.95f, 0.02f}, {0.83f, 0.02f}}, 40).Painted(0xBFE4FF);
  return (LaidFlat(sides + mat).At(0, 0.02f) + target).At(0, 0, 0.15f);
}

Shape Shutter() {
  // Twelve slats at a pitch of 0.26 leave gaps of 0.005, which the dark sheet behind them fills.
  // The topmost ends near 3.13, where the housing begins.
  const Shape slats = Tile({2.1f, 0.255f}, 0.06f).At(0, 0.14f, -0.1f).Repeated(12, {0, 0.26f, 0});
  return {slats.Graded(0x3A78B8, 0x62B4E4),
          Quad({2.1f, 3.2f}).At(0, 1.6f, -0.035f).Painted(0x24487C),
          Box({0.16f, 3.2f, 0.26f}, 0.03f).At(1.08f, 1.6f, -0.1f).Paired().Painted(kCharcoal),
          Box({2.45f, 0.34f, 0.4f}, 0.06f).At(0, 3.3f, -0.15f).Painted(kCharcoal),
          HazardTape(6).At(0, 3.3f, -0.356f),
          Box({0.5f, 0.07f, 0.08f}, 0.025f).At(0, 0.42f, -0.14f).Painted(kSteel)};
}

Shape Carton(Vec3 size, Color card) {
  // Just in front of the box, so that the tape and label do not share a plane with it.
  const float front = -size.z / 2 - 0.004f;
  const Shape label =
      Layers({Quad({0.2f, 0.14f}).Painted(0xFFFAEC),
              Quad({0.14f, 0.02f}).At(0, -0.025f).Repeated(2, {0, 0.05f, 0}).Painted(kInk)});
  return {Box(size, 0.025f).At(0, size.y / 2).Painted(card),
          Quad({0.12f, size.y * 0.4f}).At(0, size.y * 0.78f, front).Painted(0xFFE4B0),
          LaidFlat(Quad({0.12f, size.z - 0.04f})).At(0, size.y + 0.004f).Painted(0xFFE4B0),
          label.At(size.x * 0.18f, size.y * 0.26f, front)};
}

Shape Present(float size, std::uint32_t paper, std::uint32_t ribbon) {
  // Modelled for a box one unit wide and scaled at the end. The ribbon is 1.02 deep and 1.01 tall,
  // a little more than the lid, so it shows on top and in front.
  const Shape bow = Torus(0.14f, 0.05f, 10, 5).Turned(90, 0, 0).At(0.15f, 1.1f).Paired();
  return Shape{Box({0.9f, 0.85f, 0.9f}, 0.03f).At(0, 0.425f).Painted(paper),
               Box({1, 0.22f, 1}, 0.04f).At(0, 0.88f).Painted(paper),
               (Box({0.18f, 1.01f, 1.02f}).At(0, 0.505f) + bow).Painted(ribbon)}
      .Scaled(size);
}

Shape BeachBall() {
  const Shape ball = Ball(0.3f, 18);
  Shape panels;
  constexpr std::uint32_t kColors[] = {kRed, 0xFFFFFF, kBlue, 0xFFFFFF, kYellow, 0xFFFFFF};
  for (int i = 0; i < 6; ++i) {
    // Drops the faces outside sector i, one of six of 60 degrees around Y. A face at 30 degrees
    // gives (30 + 180) / 60 = 3.5, so it stays in panel 3, which is white.
    const auto elsewhere = [i](Vec3 centre, Vec3) {
      return static_cast<int>((std::atan2(centre.z, centre.x) + kPi) * 3 / kPi) != i;
    };
    panels += ball.Without(elsewhere).Painted(kColors[i]);
  }
  return panels.Turned(-50, 30, 0).At(0, 0.3f);
}

// What stands in one half of a shelf.
Shape Goods(int kind, RandomSource& random) {
  // Colour and turn come from the rack's own random source, so a rack looks the same for the same
  // seed. The depth of 0.55 fits the shelf's 0.75.
  const auto carton = [&random](float width, float height) {
    return Carton({width, height, 0.55f}, Mix(0xE0A460, 0xC08448, random.Value()))
        .Turned(0, random.Range(-9.f, 9.f), 0);
  };
  switch (kind % 7) {
    case 0:
      return carton(0.7f, 0.75f);
    case 1:
      return Present(0.6f, kRed, kYellow);
    case 2:
      // The upper carton stands at 0.45, the height of the lower one; change both together.
      return carton(0.72f, 0.45f) + carton(0.5f, 0.4f).At(0.04f, 0.45f);
    case 3:
      return Crate(0.68f, 0xB8703C);
    case 4:
      return {PaintCan(kGreen).At(-0.2f, 0), PaintCan(kPink).At(0.22f, 0),
              PaintCan(kBlue).At(0, 0.455f)};
    case 5:
      return carton(0.62f, 0.55f);
    default:
      return Present(0.55f, 0x8A62EA, kGreen);
  }
}

// One bay, from x = 0 to kBay.
Shape Rack(int seed) {
  const Shape post = Box({0.11f, 5.1f, 0.11f}, 0.02f).At(0, 2.55f, -0.4f).Painted(kUpright);
  // The post's front face is at -0.4 - 0.055 = -0.455, so the holes sit 0.004 before it.
  const Shape holes = Quad({0.035f, 0.07f}).At(0, 0.45f, -0.459f).Repeated(19, {0, 0.25f, 0});
  Shape rack = Shape{post, post.At(0, 0, 0.75f), holes.Painted(0x1F3F88)}.Repeated(2, {kBay, 0, 0});
  // Takes the seed before the loop starts to count it up.
  RandomSource random(seed);
  for (const float height : kShelves) {
    rack += Box({kBay, 0.14f, 0.08f}, 0.02f).At(kBay / 2, height - 0.07f, -0.38f).Painted(kBeam);
    rack += Box({kBay, 0.05f, 0.75f}).At(kBay / 2, height - 0.03f).Painted(0xC8C4D4);
    // The seed goes on as the kind of goods, two to a shelf and eight to a rack. Rack(3) thus
    // shows kinds 3, 4, 5, 6, 0, 1, 2, 3. The goods stand at the height of the beam's top edge.
    for (const float x : {0.48f, 1.28f}) rack += Goods(seed++, random).At(x, height, -0.02f);
  }
  return rack;
}

Shape Racks() {
  constexpr float kAisle = 1.3f;
  // The aisle leaves x from -1.3 to 1.3 free for the shutter, whose housing reaches 1.225. Racks
  // grow to the right from their origin, so those on the left are shifted by a further bay. The
  // gap of 0.12 gives two posts, each 0.11 wide, room side by side.
  return Shape{Rack(0).At(kAisle, 0), Rack(3).At(-kAisle - kBay, 0),
               Rack(12).At(kAisle + kBay + 0.12f, 0), Rack(16).At(-kAisle - 2 * kBay - 0.12f, 0)}
      .At(0, 0, kWall - 0.45f);
}

Shape TrafficCone() {
  // The white band is about 0.007 wider than the cone at both its ends, so a change to the cone's
  // slope needs the same change here.
  return {Box({0.42f, 0.05f, 0.42f}, 0.02f).At(0, 0.025f).Painted(0xE85A14),
          Cone(0.165f, 0.55f, 0.04f, 14).At(0, 0.04f).Painted(kBeam),
          Cone(0.122f, 0.14f, 0.09f, 14).At(0, 0.26f).Painted(0xFFFFFF)};
}

Shape StripLight() {
  return {Box({1.75f, 0.15f, 0.34f}, 0.05f).At(0, 0.11f).Painted(0x1F9C94),
          Capsule({-0.72f, 0, -0.1f}, {0.72f, 0, -0.1f}, 0.06f).Painted(Glowing(0xFFFFFF)),
          Rod({0.6f, 0.1f, 0}, {0.6f, 3, 0}, 0.012f, 4).Paired().Painted(kCharcoal)};
}

Shape Vent() {
  // Only the still part. The blades of FanBlades reach 0.2 + 0.17 = 0.37 from the centre, inside
  // the ring's inner edge of 0.385, and turn just in front of the dark disc.
  return {Box({0.92f, 0.92f, 0.12f}, 0.05f).At(0, 0, 0.1f).Painted(0x4FB8A8),
          Disc(0.41f, 24).At(0, 0, 0.03f).Painted(Glowing(0x2C2848)),
          Torus(0.42f, 0.035f, 24, 5).Turned(90, 0, 0).Painted(0xE4ECF8)};
}

Shape WallClock() {
  const Shape ticks = Quad({0.025f, 0.06f}).At(0, 0.25f).Ringed(12, kForward);
  const Shape hands = Stroke({{-0.12f, 0.08f}, {0, 0}, {0.15f, 0.15f}}, 0.04f);
  return {Torus(0.35f, 0.055f, 24, 6).Turned(90, 0, 0).Painted(kRed),
          Layers({Disc(0.34f, 24).Painted(Glowing(0xFFFAEC)), (ticks + hands).Painted(kInk)})};
}

Shape FanBlades() {
  return Oval(0.17f, 0.1f).At(0.2f, 0).Ringed(4, kForward).Painted(kSteel) +
         Disc(0.08f).At(0, 0, -0.01f).Painted(kRed);
}

Shape Room() {
  // The loose things on the floor stand before or behind kArena: the cone and the present in front
  // of z = -1.35, the carton and the ball beyond 1.75. The loading bay lies within it and so has
  // to stay flat.
  return {Shell(),
          LoadingBay(),
          Shutter().At(0, 0, kWall),
          Vent().At(kFan),
          Racks(),
          StripLight().At(-kLightPitch, 0).Repeated(3, kRight * kLightPitch).At(kStripLight),
          WallClock().At(0.58f, 3.95f, kWall - 0.08f),
          Carton({0.75f, 0.6f, 0.6f}, Rgb(0xDC9C58)).Turned(0, -22, 0).At(-1.85f, 0, 2.25f),
          BeachBall().At(1.75f, 0, 2.2f),
          TrafficCone().Turned(0, 25, 0).At(-1.4f, 0, -1.7f),
          Present(0.36f, kPink, kCream).Turned(0, 25, 0).At(1.42f, 0, -1.75f)};
}

Shape Glare() {
  const Shape glare{Beam(1.9f, 3.6f, 3, Rgb(0xF0FFFF, 0.22f)),
                    Halo(0.42f, Rgb(0xF0FFFF, 0.6f)).Scaled(3, 1, 1).At(0, 0, -0.25f)};
  // Repeated exactly as the lamps are in Room, at x = -3.4, 0 and 3.4, so that each lamp keeps its
  // glow.
  return glare.At(-kLightPitch, 0).Repeated(3, kRight * kLightPitch).At(kStripLight);
}

void AddLight(SceneObject& root) {
  auto& environment = root.Add<Environment>();
  environment.rim = {0.42f, 0.48f, 0.5f};
  SceneryLight& light = environment.scenery;
  light.rig = {
      {-0.2f, 0.72f, -0.66f}, {0.36f, 0.38f, 0.28f}, {0.74f, 0.73f, 0.82f}, {0.76f, 0.7f, 0.78f}};
  light.poolContrast = 0.55f;
  light.occlusion = 0.24f;
}

}  // namespace

void BuildStoreroom(SceneObject& root) {
  AddStage(root, Setting::Indoors);
  AddLight(root);
  // A model is kept for the run under its name, so these names must not be used again for other
  // shapes.
  AddScenery(root, "Storeroom", Room);
  AddScenery(root, "Glare", Glare, Material::Translucent());
  // Three radians a second make three whole turns in the 2 pi seconds of the loop. A fraction here
  // would make the fan jump at each restart.
  const auto spin = [](float time) { return Vec3(0, 0, -glm::degrees(3 * time)); };
  AddIdleMotion(AddProp(root, "Fan", FanBlades, kFan).Object(), {{"", Channel::Rotation, spin}});
}

}  // namespace smithereens
