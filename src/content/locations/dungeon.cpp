/*
 * Builds the dungeon level from still scenery, moving props and a guillotine. Cell joins the solid
 * shapes into one piece, while the torch halos, flames, hanging lantern and blinking eyes are
 * separate objects, since they need a material or a motion of their own. Everything about a torch
 * is placed from kTorches: its bracket, flame, halo and point light. The archway and its gate are
 * modelled around the centre of the arch, with the floor at -kGateSpring, and Cell lifts both by
 * that height.
 */
#include <cmath>

#include "content/locations/guillotine_model.h"
#include "content/locations/locations.h"
#include "content/locations/props.h"
#include "content/locations/stage.h"
#include "engine/animation/curve.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "weapons/deadly/follow_lamp.h"
#include "weapons/effects/movement.h"

namespace smithereens {
namespace {

using namespace Toybox;

constexpr std::uint32_t kIron = 0x4A4668;
constexpr Paint kBone{Rgb(0xF6EEDC), 0, 0.4f};
constexpr float kWall = 3.9f;  // Further back than usual, to park the guillotine.
constexpr float kGateRadius = 1.05f;
constexpr float kGateSpring = 2.75f;  // The height at which its arch begins.
constexpr Vec3 kTorches[] = {{-1.95f, 3.55f, kWall - 0.4f}, {1.95f, 3.55f, kWall - 0.4f}};

Shape Stonework() {
  const auto wallColor = [](Vec2 centre, RandomSource& random) {
    const float away = glm::distance(centre, Vec2(0, 2.6f)) / 4.2f;
    return Mix(0x8A7CBC, 0x463C7C, away + random.Range(-0.25f, 0.25f));
  };
  const auto floorColor = [](Vec2 centre, RandomSource& random) {
    return Mix(0x8480B0, 0x4A4678, glm::length(centre) / 4.5f + random.Range(-0.2f, 0.25f));
  };
  Masonry masonry{.area = {kWallArea.min, kWallArea.max + Vec2(0, 0.2f)},
                  .pitch = {1.02f, 0.58f},
                  .joint = 0.045f,
                  .bevel = 0.09f,
                  .roughness = 2,
                  .mortar = 0x2C2450,
                  .colorAt = wallColor};
  // The wall has to be laid before the fields change, as the same Masonry then serves the floor.
  // Joint and mortar carry over.
  const Shape wall = LayMasonry(masonry).At(0, 0, kWall);
  // The far edge follows kWall and goes 0.2 beyond it, to leave no gap at the foot of the wall. Y
  // here becomes Z when the floor is laid flat.
  masonry.area = {kFloorArea.min, {kFloorArea.max.x, kWall + 0.2f}};
  masonry.pitch = {0.92f, 0.84f};
  masonry.bevel = 0.06f;
  masonry.roughness = 0.8f;
  masonry.colorAt = floorColor;
  return wall + LaidFlat(LayMasonry(masonry));
}

Shape Archway() {
  Outline opening = Arc(Vec2(kGateRadius), 0, 180, 12);
  // The arc runs from right to left over the top, so the left corner has to come first; the other
  // order would make the outline cross itself.
  opening.insert(opening.end(), {{-kGateRadius, -kGateSpring}, {kGateRadius, -kGateSpring}});
  Shape arch = Fill(opening).Graded(Glowing(0x1F5A6A), Glowing(0x140E2C)).At(0, 0, -0.06f);

  RandomSource random(2);
  const auto stone = [&random](Vec3 size) {
    return Box(size, 0.06f).Painted(Mix(0xB4A8D8, 0x8C80BA, random.Value()));
  };
  constexpr float kOut = kGateRadius + 0.17f;
  for (int i = 0; i < 9; ++i) {
    const Vec3 size = i == 4 ? Vec3(0.62f, 0.48f, 0.56f) : Vec3(0.42f, 0.44f, 0.44f);
    // Moved out and then turned, so the stone swings round the centre of the arch. The angles go
    // from 10 to 170 in steps of 20, which puts i == 4 at 90, the top, where the larger keystone
    // belongs.
    arch += stone(size).At(kOut, 0, -0.1f).Turned(0, 0, 10 + i * 20.f);
  }
  for (int i = 0; i < 10; ++i) {
    const int course = i / 2;  // A stone either side of each.
    const float width = course % 2 ? 0.4f : 0.52f;
    // The inner edge stays at 1.01 for both widths, a little inside the opening: at a width of
    // 0.52 the centre is 1.27 out, at 0.4 it is 1.21.
    const float x = (kGateRadius - 0.04f + width / 2) * (i % 2 ? 1 : -1);
    arch += stone({width, 0.53f, 0.44f}).At(x, -0.275f - 0.55f * course, -0.1f);
  }
  return arch;
}

Shape Portcullis() {
  Shape bars;
  for (int i = -2; i <= 2; ++i) {
    const float x = i * 0.37f;
    // Bars end on the arch: at x 0.74 that is 0.745 high. The outermost x must stay below
    // kGateRadius, or this would take the root of a negative number.
    const float top = std::sqrt(kGateRadius * kGateRadius - x * x);
    bars += Rod({x, 0.25f - kGateSpring, 0}, {x, top, 0}, 0.04f, 8);
    bars += Cone(0.075f, 0.26f, 0, 8).Pointed(-kUp).At(x, 0.28f - kGateSpring);
  }
  // The rivets share the bars' spacing of 0.37 and so sit on them.
  const Shape strap{Box({2 * kGateRadius, 0.12f, 0.06f}, 0.02f),
                    Ball(0.04f, 6).At(-0.74f, 0, -0.03f).Repeated(5, {0.37f, 0, 0})};
  bars += strap.At(0, 0.35f, -0.04f).Repeated(3, {0, -1.15f, 0});
  return bars.Painted(0x8E89B4).At(0, 0, -0.16f);
}

// Links come in pairs, the second turned by 80 degrees and hung 0.12 lower, so the count should be
// even: 5 would give 4 links. Shackle relies on the 0.12 for each link to hang its ring at the
// end.
Shape Chain(int links) {
  const Shape link = Torus(0.055f, 0.018f, 8, 4).Turned(90, 0, 0).Scaled(1, 1.45f, 1);
  return (link + link.Turned(0, 80, 0).At(0, -0.12f)).Repeated(links / 2, {0, -0.24f, 0});
}

Shape Shackle(int links) {
  return Shape{Box({0.2f, 0.2f, 0.08f}, 0.03f).Turned(0, 0, 45), Chain(links).At(0, -0.1f, -0.07f),
               Torus(0.12f, 0.035f, 12, 6).Turned(90, 0, 0).At(0, -0.16f - links * 0.12f, -0.07f)}
      .Painted(0xA8A6CC);
}

Shape Sconce() {
  return {Capsule({0, -0.7f, 0.2f}, {0, -0.1f, 0}, 0.04f, 0.075f).Painted(0xC9833F),
          Cone(0.1f, 0.2f, 0.19f, 10).At(0, -0.18f).Painted(kIron),
          Torus(0.19f, 0.03f, 12, 5).At(0, 0.02f).Painted(kYellow),
          Box({0.22f, 0.4f, 0.08f}, 0.03f).At(0, -0.5f, 0.33f).Painted(kIron)};
}

Shape Banner() {
  const Outline cloth{{-0.4f, 0}, {-0.4f, -1.25f}, {0, -1.55f}, {0.4f, -1.25f}, {0.4f, 0}};
  const Shape cut = Fill(cloth);
  // The cloth's origin is on its top edge, so scaling the red layer leaves that edge in line and
  // shows yellow at the sides and the bottom.
  return {Layers({cut.Painted(kYellow), cut.Scaled(0.86f, 0.95f, 1).Graded(0xE8384E, 0xA81E48),
                  Fill(StarOutline(4, 0.26f, 0.11f)).At(0, -0.85f).Painted(kYellow)}),
          Capsule({-0.5f, 0, -0.03f}, {0.5f, 0, -0.03f}, 0.045f).Painted(0xC9833F)};
}

Shape Skull() {
  return Shape{Ellipsoid({0.21f, 0.19f, 0.19f}).At(0, 0.24f).Painted(kBone),
               Box({0.06f, 0.12f, 0.14f}, 0.025f)
                   .At(-0.065f, 0.06f, -0.08f)
                   .Repeated(3, {0.065f, 0, 0})
                   .Painted(kBone),
               Ellipsoid({0.055f, 0.062f, 0.03f}).At(0.08f, 0.24f, -0.162f).Paired().Painted(kInk),
               Ball(0.022f).At(0, 0.165f, -0.168f).Painted(kInk)};
}

Shape Bone() {
  const Shape knuckle = Ball(0.05f, 8).At(0.2f, 0, -0.035f).Repeated(2, {0, 0, 0.07f});
  return (Rod({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.032f) + knuckle.Paired()).At(0, 0.05f).Painted(kBone);
}

Shape Straw(int seed) {
  RandomSource random(seed);
  Shape straw;
  for (int i = 0; i < 60; ++i) {
    const Vec2 at = OnCircle(random.Range(0.f, 360.f)) * random.Range(0.f, 0.55f);
    // Once laid flat, each stalk is 0.0004 higher than the last, so that crossing stalks don't
    // flicker.
    straw += Fill(OvalOutline({0.2f, 0.018f}, 4))
                 .Turned(0, 0, random.Range(0.f, 180.f))
                 .At({at, -0.012f - i * 0.0004f})
                 .Painted(Mix(0xFFD866, 0xC8903A, random.Value()));
  }
  return LaidFlat(straw);
}

Shape Carpet() {
  const Shape stud = LaidFlat(Fill(OvalOutline({0.13f, 0.09f}, 4))).At(1.33f, 0.034f);
  return {FloorRing(1.55f, 1.66f, 0xE8B040),
          FloorRing(1.11f, 1.55f, 0x9C2048),
          FloorRing(1.04f, 1.11f, 0xE8B040),
          FloorRing(0, 1.04f, 0xC42E50),
          stud.Ringed(16).Painted(0xE8B040),
          LaidFlat(Fill(StarOutline(8, 0.92f, 0.5f))).At(0, 0.034f).Painted(0xA82448)};
}

Shape Cell() {
  return {Stonework(),
          (Archway() + Portcullis()).At(0, kGateSpring, kWall),
          Sconce().At(kTorches[0]),
          Sconce().At(kTorches[1]),

          Banner().At(3.38f, 4.6f, kWall - 0.1f).Paired(),
          Shackle(6).At(-1.9f, 2.35f, kWall - 0.06f),
          Shackle(4).At(-2.45f, 2.45f, kWall - 0.06f),
          Carpet(),
          Barrel(0xB8703C, kIron).Scaled(0.8f).At(-2.25f, 0, 3),
          Crate(0.8f, 0x8A5638).Turned(0, 20, 0).At(-3.25f, 0, 2.9f),
          Straw(1).At(-1.6f, 0, 2.3f),
          Straw(2).At(1.55f, 0, -1.9f),
          Skull().Turned(12, -25, 6).At(-1.38f, 0, -1.6f),
          Bone().Turned(0, 25, 0).At(-0.95f, 0, -1.85f),
          Bone().Turned(0, -40, 0).At(-1.45f, 0.03f, 2.3f)};
}

Shape Watcher() {
  const Shape eye = Layers({Oval(0.085f, 0.11f).Painted(Glowing(0xD8FF70)),
                            Oval(0.025f, 0.07f).Painted(Glowing(0x140E2C))});
  // Tilted before it is mirrored, so the two eyes slant opposite ways.
  return eye.Turned(0, 0, -12).At(0.185f, 0).Paired();
}

// Something behind the gate blinks now and then.
void AddWatcher(SceneObject& root) {
  // The eyes are shut at 2.1 and 5.7 seconds, and each blink takes 0.2 from open to open.
  const Curve<> openness{{0, 1}, {2, 1}, {2.1f, 0}, {2.2f, 1}, {5.6f, 1}, {5.7f, 0}, {5.8f, 1}};
  const auto blink = [openness](float time) { return Vec3(1, openness(time), 1); };
  // In front of the wall, 0.09 lies between the gate's backdrop at 0.06 and its bars at 0.16. The
  // eyes are 0.185 to either side of x -0.37, which puts them midway between bars, at -0.555 and
  // -0.185.
  AddIdleMotion(AddProp(root, "Watcher", Watcher, {-0.37f, 2.72f, kWall - 0.09f}).Object(),
                {{"", Channel::Scale, blink}});
}

Shape Torchlight() {
  const Shape halo = Halo(1.25f, Rgb(0xFF9030, 0.6f)).At(0, 0.25f, 0.05f);
  return halo.At(kTorches[0]) + halo.At(kTorches[1]);
}

Shape Flame() {
  const Shape tongue =
      Lathe(Smooth({{0, 0}, {0.17f, 0.1f}, {0.17f, 0.28f}, {0.06f, 0.5f}, {0, 0.66f}}, 2), 10);
  // The pale core is moved 0.12 forward; at 0.58 of the size it would otherwise be hidden inside
  // the outer tongue.
  return {tongue.Graded(Glowing(0xFFB01F), Glowing(0xFF5A28)),
          tongue.Scaled(0.58f).At(0, 0.02f, -0.12f).Graded(Glowing(0xFFFBD0), Glowing(0xFFD83A))};
}

void AddFlame(SceneObject& root, Vec3 position) {
  // The torches differ in x, so their flames don't move in step.
  const float phase = position.x;
  const auto leap = [phase](float time) {
    const float height = 0.1f * std::sin(11 * time + phase) + 0.07f * std::sin(17 * time);
    // Width loses half of what height gains: at a height of 0.1 the scale is (0.95, 1.1, 1).
    return Vec3(1 - height / 2, 1 + height, 1);
  };
  const auto lean = [phase](float time) {
    return Vec3(0, 0, 6 * std::sin(5 * time + phase) + 4 * std::sin(13 * time - phase));
  };
  AddIdleMotion(AddProp(root, "Flame", Flame, position).Object(),
                {{"", Channel::Scale, leap}, {"", Channel::Rotation, lean}});
}

Shape Lantern() {
  const Shape frame{Cone(0.32f, 0.2f, 0.06f, 6).At(0, 0.2f),
                    Cone(0.14f, 0.07f, 0.21f, 6).At(0, -0.25f),
                    Rod({0.17f, -0.2f, 0}, {0.24f, 0.2f, 0}, 0.02f, 4).Ringed(6)};
  // The chain is flipped so that it climbs from 0.45; its eighth link is centred at 1.29, where
  // the rod takes over.
  return {frame.Painted(0x35304F), Chain(8).Scaled(1, -1, 1).At(0, 0.45f).Painted(kIron),
          Rod({0, 1.3f, 0}, {0, 3.5f, 0}, 0.025f, 4).Painted(kIron),
          Cone(0.16f, 0.4f, 0.23f, 6).At(0, -0.2f).Graded(Glowing(0xFFFBD0), Glowing(0xFFC247))};
}

Shape LanternLight() { return Halo(0.75f, Rgb(0xFFE090, 0.7f)).At(0, 0, -0.3f); }

// It slides along above the puppet.
void AddFollowLamp(SceneObject& root) {
  SceneObject& lamp = AddProp(root, "Lantern", Lantern, {0, 4.2f, 1.9f}).Object();
  // A child of the lantern, so that the glow slides along with it.
  AddProp(lamp, "LanternLight", LanternLight, {}, Material::Translucent());
  auto& follow = lamp.Add<FollowComponent>();
  follow.Lerp = 0.04f;
  follow.constrainY = follow.constrainZ = true;
  lamp.Add<FollowLamp>().followComponent = follow;
}

void AddLight(SceneObject& root) {
  auto& environment = root.Add<Environment>();
  environment.rim = {0.62f, 0.4f, 0.2f};
  SceneryLight& light = environment.scenery;
  light.rig = {
      {-0.25f, 0.8f, -0.55f}, {0.5f, 0.42f, 0.24f}, {0.68f, 0.68f, 0.84f}, {0.64f, 0.6f, 0.76f}};
  light.poolCenter = {0, 1, 0.6f};
  light.poolContrast = 0.6f;
  light.occlusion = 0.27f;
  for (const Vec3& torch : kTorches) {
    light.points.push_back({torch + Vec3(0, 0.25f, -0.3f), {0.95f, 0.5f, -0.08f}, 2.4f});
  }
}

}  // namespace

void BuildDungeon(SceneObject& root) {
  AddStage(root, Setting::Indoors);
  AddLight(root);
  AddScenery(root, "Dungeon", Cell);
  AddScenery(root, "Torchlight", Torchlight, Material::Additive());
  for (const Vec3& torch : kTorches) AddFlame(root, torch);
  AddFollowLamp(root);
  AddWatcher(root);
  AddGuillotine(root);
}

}  // namespace smithereens
