/*
 * Builds the forest level: a clearing, a meadow with walkers, woods and a distant backdrop.
 * GroundHeight shapes the terrain and also gives the height of the trees planted beyond its level
 * part. Obstacles feeds both the picture and the navigation mesh, so walkers go round what is
 * drawn. BuildForest splits the scenery by what its renderer needs: the undergrowth and the
 * distance cast no shadows, the sunshine is translucent and the clouds move. The meadow's surface
 * has to be in place before goals and walkers are added to it.
 */
#include <cmath>

#include "content/locations/locations.h"
#include "content/locations/props.h"
#include "content/locations/stage.h"
#include "content/locations/walkers.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/assets.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

using namespace Toybox;

constexpr std::uint32_t kBark = 0x96562F;
constexpr Vec3 kSun{3, 5.8f, 40};

// Where the walkers roam, behind the puppet's reach; X and Z.
constexpr Rect kMeadow{{-3.1f, 1.9f}, {3.1f, 5.9f}};

// Level up to the meadow's far edge, then a dip and two rolling hills.
float GroundHeight(Vec2 at) {
  // Zero up to z 6.5, which leaves the clearing and the meadow flat. Shapes placed there by hand
  // count on a height of 0, and so does the navigation mesh.
  const float beyond = glm::smoothstep(6.5f, 13.f, at.y);
  // The last term only starts at 13, where the land begins to fall away: at z 15 it takes off 0.06
  // * 4, or 0.24.
  return beyond * (0.35f * std::sin(at.x * 0.55f + 2.2f) - 0.25f) -
         0.06f * std::pow(std::max(at.y - 13, 0.f), 2.f);
}

Vec3 OnGround(float x, float z) { return {x, GroundHeight({x, z}), z}; }

Color GrassColor(Vec2 at) {
  const Color near = Mix(0x8EDC52, 0x45AC48, glm::length(at) * 0.09f + 0.25f * Mottle(at * 1.2f));
  return Lerp(near, Rgb(0xA4E070), glm::smoothstep(6.f, 13.f, at.y));
}

Shape Pine(std::uint32_t dark, std::uint32_t light, int sides) {
  // Every other point of a tier's hem hangs lower.
  const auto scallop = [sides](Vec3 p) {
    // Neighbouring points of the hem are 2 pi / sides apart, so the cosine alternates between 1
    // and -1 from one to the next; this needs an even number of sides. Multiplying by the distance
    // from the axis leaves the tip where it is.
    const float droop = std::cos(std::atan2(p.z, p.x) * sides / 2) * glm::length(Vec2(p.x, p.z));
    return p + Vec3(0, 0.06f * droop, 0);
  };
  const Shape tier = Lathe({{0, 0.1f}, {1, 0}, {0.55f, 0.5f}, {0, 1.35f}}, sides)
                         .Warped(scallop)
                         .Graded(Matt(light), Matt(dark));
  Shape pine = Cone(0.22f, 1.2f, 0.15f, 8).Painted(Paint(Rgb(kBark), 0, 0.35f));
  for (int i = 0; i < 4; ++i) {
    pine += tier.Scaled(1.08f - i * 0.19f).Turned(0, i * 25.f, 0).At(0, 0.95f + i * 0.68f);
  }
  return pine;
}

Shape Woods() {
  const Shape near = Pine(0x15684A, 0x3CB060, 16);
  const Shape middle = Pine(0x238458, 0x5CC470, 12);
  const Shape far = Pine(0x3FA07C, 0x6CC890, 6);
  // The first two pines stand inside the meadow, and MeadowNavMesh blocks them with trunks of its
  // own at x 2.8 and -2.8, z 5.3. If these move, the trunks have to follow.
  Shape woods{near.Scaled(1.3f).At(-2.75f, 0, 5.2f),
              near.Scaled(1.15f).At(2.85f, 0, 5.4f),
              near.Scaled(1.2f).At(-4.4f, 0, 3.2f),
              near.Scaled(1.35f).At(4.5f, 0, 3.4f),
              middle.Scaled(0.85f).At(OnGround(-1.75f, 8.2f)),
              middle.Scaled(0.72f).At(OnGround(2, 8.8f)),
              middle.At(OnGround(-4.9f, 8)),
              middle.At(OnGround(4.6f, 8.4f))};
  RandomSource random(4);
  for (int i = -9; i <= 9; ++i) {
    const Vec3 at = OnGround(i * 0.95f + random.Range(-0.25f, 0.25f), random.Range(12.5f, 15.f));
    woods += far.Scaled(random.Range(0.36f, 0.55f)).At(at);
  }
  return woods;
}

Shape Mushroom(std::uint32_t color) {
  constexpr Vec3 kCap{0.42f, 0.3f, 0.42f};
  Shape cap = Dome(1, 16).Scaled(kCap).Painted(color);
  for (int i = 0; i < 9; ++i) {
    // Nine steps of 40 degrees go once round the cap, alternating between a lower and a higher
    // ring.
    const Vec3 out = FromEuler({i % 2 ? -22 : -52, i * 40 + 10, 0}) * kForward;
    const Shape spot = Dome(0.065f, 7).Scaled(1, 0.25f, 1).Painted(0xFFFAEC);
    // The cap is a unit dome stretched by kCap, so out * kCap lies on its surface, while the
    // direction square to that surface is out / kCap. The 0.985 sinks the spot in slightly, so
    // that its edge doesn't float.
    cap += spot.Pointed(out / kCap).At(out * kCap * 0.985f);
  }
  return Lathe({{0.14f, 0}, {0.17f, 0.12f}, {0.11f, 0.42f}}, 10)
             .Painted(Paint(Rgb(kCream), 0, 0.5f)) +
         cap.At(0, 0.38f);
}

Shape Stump() {
  const Shape rings = Layers({Disc(0.29f, 14).Painted(0xF6CE8C), Disc(0.2f, 14).Painted(0xDCA866),
                              Disc(0.15f, 14).Painted(0xF6CE8C), Disc(0.06f).Painted(0xDCA866)});
  return {Lathe({{0.44f, 0}, {0.34f, 0.12f}, {0.32f, 0.42f}, {0, 0.42f}}, 10).Painted(kBark),
          Capsule({0.25f, 0.1f, 0}, {0.52f, 0, 0}, 0.1f, 0.05f, 6).Ringed(5).Painted(kBark),
          LaidFlat(rings).At(0, 0.425f)};
}

Shape Bush() {
  return Shape{Ball(0.5f, 12).At(0, 0.3f), Ball(0.38f, 10).At(-0.5f, 0.2f, -0.1f),
               Ball(0.34f, 10).At(0.5f, 0.16f, -0.1f)}
      .Graded(Paint(Rgb(0x1F8848), 0, 0.4f), Paint(Rgb(0x7CD858), 0, 0.4f));
}

// What the walkers must go round.
Shape Obstacles() {
  return {Stump().At(-1.35f, 0, 3.7f),
          Mushroom(kRed).Scaled(1.25f).Turned(0, 0, -5).At(1.5f, 0, 3.9f),
          Mushroom(0xFF9A2E).Scaled(0.7f).Turned(0, 40, -14).At(1.95f, 0, 3.7f),
          Boulder({0.42f, 0.32f, 0.35f}, 0x7C88A8, 0xD0D8E8, 2).At(0.1f, 0, 4.4f)};
}

Shape Tuft() {
  const Shape blade = Fill({{-0.03f, 0}, {0.03f, 0}, {0, 0.2f}});
  return Shape{blade, blade.Scaled(0.8f).Turned(0, 0, 28).At(-0.03f, 0),
               blade.Scaled(0.85f).Turned(0, 0, -25).At(0.03f, 0)}
      .Graded(Paint(Rgb(0x3C9C3C), 0, 1), Paint(Rgb(0x9CE45C), 0, 1));
}

Shape Flower(std::uint32_t color) {
  const Shape head =
      Layers({Disc(0.036f, 6).At(0, 0.045f).Ringed(5, kForward).Painted(Glowing(color)),
              Disc(0.028f, 6).Painted(Glowing(0xFFC01F))});
  return Quad({0.016f, 0.14f}).At(0, 0.07f, 0.01f).Painted(0x2E8C3C) +
         head.Turned(25, 0, 0).At(0, 0.16f);
}

Shape Undergrowth() {
  constexpr std::uint32_t kPetals[] = {0xFFFFFF, 0xFF9CC8, 0xFFF08A, 0xFFFFFF, 0xB8A0FF};
  RandomSource random(8);
  Shape plants;
  for (int i = 0; i < 260; ++i) {
    const Vec3 at = OnGround(random.Range(-4.2f, 4.2f), random.Range(-4.2f, 7.5f));
    // Keeps the clearing bare: 1.85 matches the larger measure of its outermost blot.
    if (glm::length(at) < 1.85f) continue;
    // A flower goes wherever 3 divides i. As 3 and 5 share no factor, i % 5 still reaches all the
    // petal colours, in the order 0, 3, 1, 4, 2.
    plants += (i % 3 ? Tuft() : Flower(kPetals[i % 5])).Scaled(random.Range(0.7f, 1.15f)).At(at);
  }
  return plants;
}

Shape Clearing() {
  // The three blots rise by 0.008 each, since at one height they would flicker where they overlap.
  Shape clearing = LaidFlat(Blot({1.85f, 1.75f}, 3)).At(0, 0.008f).Painted(0xC0CC5C);
  clearing += LaidFlat(Blot({1.65f, 1.55f}, 3)).At(0, 0.016f).Painted(0xDCB070);
  clearing += LaidFlat(Blot({1.2f, 1.1f}, 6)).At(0, 0.024f).Painted(0xE8C484);
  RandomSource random(9);
  for (int i = 0; i < 16; ++i) {
    // Steps of 137 degrees, near the golden angle, spread the pebbles round without lining them
    // up: 0, 137, 274, then 51.
    const Vec2 at = OnCircle(i * 137.f) * random.Range(0.7f, 1.5f);
    const Shape pebble = Dome(random.Range(0.035f, 0.075f), 7).Scaled(1.2f, 0.45f, 1);
    clearing += pebble.At(at.x, 0.016f, at.y).Painted(Mix(0xC09058, 0xFFF0D0, random.Value()));
  }
  return clearing;
}

Shape Glade() {
  return {Terrain({{-10, -6}, {10, 17}}, 0.65f, GroundHeight, GrassColor),
          Clearing(),
          Woods(),
          Obstacles(),
          Bush().At(-1.5f, 0, 6.5f),
          Bush().Scaled(0.85f).At(1.3f, 0, 6.7f),
          Bush().At(3.5f, 0, 1.2f),
          Bush().Scaled(0.9f).At(-3.4f, 0, 0.6f),
          Mushroom(kRed).Scaled(0.75f).Turned(0, 0, 8).At(-1.45f, 0, -1.7f),
          Mushroom(kRed).Scaled(0.45f).Turned(0, 60, -12).At(-1.1f, 0, -1.9f),
          Boulder({0.28f, 0.2f, 0.24f}, 0x7C88A8, 0xD0D8E8, 5).At(1.35f, 0, -2.1f)};
}

Shape Cloud() {
  const Shape puffs{Disc(1, 20).At(0, 0.35f), Disc(0.75f, 16).At(-1.1f, 0.1f),
                    Disc(0.6f, 16).At(1.15f, -0.05f),
                    Stroke({{-1.8f, -0.3f}, {1.7f, -0.3f}}, 0.75f)};
  return puffs.Graded(Glowing(0xD8F0FF), Glowing(0xFFFFFF));
}

Shape Mountain(float width, float height) {
  // Both halves use the same ridge, from (0.25, 0) by (-0.06, 0.55) to the peak, so no gap shows
  // between them. The outline is 1 high and reaches 1 to either side, which makes the scale below
  // the mountain's height and half its width.
  const Shape lit = Fill({{-1, 0}, {0.25f, 0}, {-0.06f, 0.55f}, {0, 1}});
  const Shape shaded = Fill({{0.25f, 0}, {1, 0}, {0, 1}, {-0.06f, 0.55f}});
  // The outer corners lie on the slopes: the left slope is at x -0.24 where y is 0.76. A change to
  // the outline above has to be followed here.
  const Shape snow = Fill(
      {{0, 1}, {-0.24f, 0.76f}, {-0.12f, 0.8f}, {-0.03f, 0.72f}, {0.09f, 0.8f}, {0.25f, 0.75f}});
  return Shape{lit.Graded(Glowing(0xC0ECEC), Glowing(0x94B4EC)),
               shaded.Graded(Glowing(0xB0E0E8), Glowing(0x7494DC)),
               snow.At(0, 0, -0.05f).Painted(Glowing(0xF8FCFF))}
      .Scaled(width, height, 1);
}

Shape Distance() {
  return {Mountain(7, 7.4f).At(-2.4f, -4.5f, 30), Mountain(6.5f, 6.2f).At(3.9f, -4.5f, 31),
          Mountain(7, 7).At(-10, -4.5f, 32), Mountain(7, 7.6f).At(11, -4.5f, 33),
          Disc(1.5f, 32).At(kSun).Graded(Glowing(0xFFE870), Glowing(0xFFFBC8))};
}

// One unit away from the sun's disc, so that the two don't share a plane.
Shape Sunshine() { return Halo(5.5f, Rgb(0xFFFAC8, 0.9f)).At(kSun + kForward); }

void AddCloud(SceneObject& root, Vec3 position, float size) {
  SceneObject& cloud = AddProp(root, "Cloud", Cloud, position).Object();
  cloud.SetLocalScale(Vec3(size));
  // An offset from where the cloud was placed, at most 0.25 either way. The position is captured
  // by value because the motion outlives this call, and its x sets the clouds out of step.
  const auto drift = [position](float time) {
    return kRight * 0.25f * std::sin(time + position.x);
  };
  AddIdleMotion(cloud, {{"", Channel::Position, drift}});
}

NavMesh MeadowNavMesh() {
  const Vec2 centre = kMeadow.Center();
  // Plain cylinders stand in for the two pines inside the meadow, so walkers avoid the trunks but
  // can pass under the branches.
  const Shape trunks = Cylinder(0.35f, 1).At(2.8f, 0, 5.3f).Paired();
  const Shape ground = LaidFlat(Quad(kMeadow.Size())).At(centre.x, 0, centre.y);
  return NavMesh((ground + Obstacles() + trunks).Geometry(), {.radius = 0.25f, .height = 0.7f});
}

void AddCrowd(SceneObject& root) {
  auto& surface = root.AddChild("Meadow").Add<NavMeshSurface>();
  surface.navMesh = root.GetWorld().System<Assets>().Cached("levels/Meadow", MeadowNavMesh);
  // Goals have to lie inside kMeadow and keep at least the agent's radius of 0.25 from its edges
  // and from the obstacles, or they would be off the walkable mesh.
  constexpr Vec3 kGoals[] = {{-2.3f, 0, 2.5f}, {2.3f, 0, 2.5f}, {-2.3f, 0, 4.2f}, {2.65f, 0, 4.4f},
                             {-1.1f, 0, 5.2f}, {1.1f, 0, 5.2f}, {0.7f, 0, 3.1f}};
  for (const Vec3& goal : kGoals) AddCrowdPoint(surface.Object(), goal);
  AddWalker(surface, Walker::Hedgehog, {-1.6f, 0, 2.5f});
  AddWalker(surface, Walker::Duckling, {1.5f, 0, 2.6f});
  AddWalker(surface, Walker::Ladybird, {-0.6f, 0, 3.4f});
}

void AddLight(SceneObject& root) {
  auto& environment = root.Add<Environment>();
  environment.sky = Sky{Rgb(0x3FA4F4), Rgb(0xA5E3F8), Rgb(0xF4FFE8), 0.72f};
  environment.shadowColor = Rgb(0x3A3040, 0.45f);
  SceneryLight& light = environment.scenery;
  light.rig = {
      {-0.45f, 0.75f, -0.48f}, {0.46f, 0.4f, 0.2f}, {0.62f, 0.68f, 0.8f}, {0.6f, 0.66f, 0.62f}};
  light.poolContrast = 0.15f;
  light.fog = Rgb(0xB8ECF0, 0.5f);
  light.fogRange = {16, 32};
  light.stage = {{-5, -0.5f, -4.5f}, {5, 5.5f, 9.5f}};
}

}  // namespace

void BuildForest(SceneObject& root) {
  AddStage(root, Setting::Outdoors);
  AddLight(root);
  AddScenery(root, "Glade", Glade);
  AddScenery(root, "Undergrowth", Undergrowth).castsShadows = false;
  AddScenery(root, "Distance", Distance).castsShadows = false;
  AddScenery(root, "Sunshine", Sunshine, Material::Translucent());
  AddCloud(root, {-3, 6.2f, 36}, 1);
  AddCloud(root, {6.3f, 3.4f, 37}, 0.8f);
  AddCrowd(root);
}

}  // namespace smithereens
