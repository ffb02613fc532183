#include "content/locations/stage.h"

#include "content/screens/gift_windows.h"
#include "core/helpers/layers.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "progression/levels/game_level.h"
#include "puppet/commands/road.h"
#include "puppet/grabbing/hold_config.h"
#include "weapons/cameras/camera_rig.h"
#include "weapons/ranged/impacts.h"

namespace smithereens {
namespace {

// Near enough to the middle that no limb hides behind the HUD's side buttons.
constexpr Vec3 kStops[] = {{0, 0, 0}, {-0.65f, 0, 0.85f}, {0.65f, 0, 0.85f}};

constexpr float kThickness = 4;  // Of every wall: nothing is flung through that much in one step.
constexpr float kFar = 30;

// A box of the bounds, turned about their centre.
void AddBlock(SceneObject& root, std::string name, int layer, Bounds bounds, Quat rotation = {}) {
  SceneObject& block = root.AddChild(std::move(name), bounds.Center());
  block.SetLocalRotation(rotation);
  block.SetLayer(layer);
  block.Add<BoxCollider>().size = bounds.Size();
}

void AddSolids(SceneObject& root) {
  AddBlock(root, "Floor", LayerUtility::Default(), {{-kFar, -kThickness, -kFar}, {kFar, 0, kFar}});
  AddBlock(root, "Backstop", LayerUtility::Default(),
           {{-kFar, 0, kBackWall}, {kFar, kFar, kBackWall + kThickness}});
}

// More than any look stands out of its capsule, so that what the cage holds is all on the screen.
constexpr float kViewMargin = 0.4f;

// The half-height of the view a unit ahead of the camera, and the half-width of the narrowest one.
float TopSlope() { return std::tan(glm::radians(kFieldOfView) / 2); }
float SideSlope() { return TopSlope() * kNarrowestAspect; }

// How far from the middle a leaning wall stands on the plane at this depth ahead of the camera.
float LeaningWallAt(float depth) {
  return depth * SideSlope() - kViewMargin * std::hypot(1.f, SideSlope());
}

// A block whose face follows an edge of the narrowest view kViewMargin inside it, the edge given by
// its outward normal in the camera's frame. The face reaches no further than the arena does, and a
// little, so that the block is paired only with what comes near it. Behind the arena's middle the
// view reaches past the arena, and the upright walls stand inside the face.
void AddLeaningBlock(SceneObject& parent, std::string name, Vec3 outwardSeen) {
  constexpr float kOverlap = 0.5f;
  const Vec3 outward = LookRotation(kFocus - kEye) * Normalize(outwardSeen);
  const Quat rotation = FromToRotation(kRight, outward);
  const Vec3 middle = kArena.Center();
  const Vec3 onFace = middle - outward * (glm::dot(outward, middle - kEye) + kViewMargin);
  const glm::mat3 axes = glm::mat3_cast(rotation);
  Vec3 half(kThickness / 2);
  for (const int axis : {1, 2}) {
    half[axis] = glm::dot(glm::abs(axes[axis]), kArena.Size() / 2.f) + kOverlap;
  }
  const Vec3 center = onFace + outward * (kThickness / 2);
  AddBlock(parent, std::move(name), LayerUtility::PuppetBodyOnly(), {center - half, center + half},
           rotation);
}

// Stops the puppet alone: taps and ammunition pass through. The ceiling is one object, so that a
// puppet can be let out through it and in again.
void AddCage(SceneObject& root) {
  const Bounds outside{kArena.min - kThickness, kArena.max + kThickness};
  for (const int axis : {0, 2}) {
    Bounds high = outside;
    high.min[axis] = kArena.max[axis];
    AddBlock(root, "Wall", LayerUtility::PuppetBodyOnly(), high);
    Bounds low = outside;
    low.max[axis] = kArena.min[axis];
    AddBlock(root, "Wall", LayerUtility::PuppetBodyOnly(), low);
  }
  for (const float side : {-1.f, 1.f}) {
    AddLeaningBlock(root, "Wall", {side, 0, -SideSlope()});
  }

  SceneObject& ceiling = root.AddChild("Ceiling");
  Bounds above = outside;
  above.min.y = kArena.max.y;
  AddBlock(ceiling, "Flat", LayerUtility::PuppetBodyOnly(), above);
  AddLeaningBlock(ceiling, "Leaning", {0, 1, -TopSlope()});
}

// Far enough inside the walls, where the finger meets the world, that a held head does not squeeze
// into them.
LevelBorder& AddBorder(SceneObject& root) {
  constexpr float kMargin = 0.6f;
  const float wall = std::min(kArena.max.x, LeaningWallAt(HoldConfig{}.DistanceFromCamera()));
  auto& border = root.Add<LevelBorder>();
  border.xMin = -wall + kMargin;
  border.xMax = wall - kMargin;
  border.yMin = kArena.min.y + kMargin;
  border.yMax = kArena.max.y - 2 * kMargin;
  return border;
}

PointProvider& AddStop(SceneObject& road, Vec3 position) {
  SceneObject& stop = road.AddChild("Stop", position);
  stop.Add<RoadPoint>();
  using enum PuppetCommandType;
  stop.Add<LogicPoint>().commands = {
      PlayIdleAnimation, LookAtTheCamera, PlayRandomAnimation, Wait, PlayIdleAnimation, Wait,
      MoveToNextPoint};

  auto& trigger = stop.Add<BoxCollider>();
  trigger.isTrigger = true;
  trigger.center = {0, 1, 0};
  trigger.size = {0.05f, 2, 0.05f};
  return stop.Add<PointProvider>();
}

LevelRoadMap& AddRoad(SceneObject& root) {
  SceneObject& road = root.AddChild("Road");
  auto& map = road.Add<LevelRoadMap>();
  for (const Vec3& position : kStops) map.roadMap.emplace_back(AddStop(road, position));
  return map;
}

PuppetSpawnPoint& AddSpawnPoint(SceneObject& root) {
  auto& spawn = root.AddChild("SpawnPoint", kStops[0]).Add<PuppetSpawnPoint>();
  spawn.puppetStartPoint = spawn.Object();
  spawn.startRotation = {0, 180, 0};  // Facing the player.
  return spawn;
}

// All the puppet can reach is in view, so the camera's target stands still and so does the camera.
void AddCamera(SceneObject& root) {
  auto& setup = root.AddChild("CameraSetup").Add<CameraSetup>();
  setup.position = kEye;
  setup.rotation = ToEuler(LookRotation(kFocus - kEye));
  setup.fieldOfView = kFieldOfView;
  setup.minPositionY = setup.maxPositionY = kEye.y;

  SceneObject& target = root.AddChild("CameraTarget", kFocus);
  target.Add<CameraTargetProvider>().target = target;
}

}  // namespace

void AddStage(SceneObject& root, Setting setting) {
  AddSolids(root);
  if (setting == Setting::Outdoors) root.FindChild("Backstop")->Add<UnseenWall>();
  AddCage(root);
  AddCamera(root);
  auto& level = root.Add<GameLevel>();
  level.reward = CoinReward(100);
  level.border = AddBorder(root);
  level.roadMap = AddRoad(root);
  level.spawnPoint = AddSpawnPoint(root);
  level.spawnPoint->ceiling = root.FindChild("Ceiling");
}

MeshRenderer& AddProp(SceneObject& parent, const std::string& name, Shape (*model)(), Vec3 position,
                      const Material& material) {
  const SharedMesh mesh = parent.GetWorld().System<Assets>().CachedMesh(
      "levels/" + name, [model] { return model().Geometry(); });
  auto& renderer = parent.AddChild(name, position).Add<MeshRenderer>(mesh, material);
  renderer.castsShadows = false;
  return renderer;
}

MeshRenderer& AddScenery(SceneObject& root, const std::string& name, Shape (*model)(),
                         const Material& material) {
  MeshRenderer& renderer = AddProp(root, name, model, {}, material);
  renderer.isScenery = true;
  renderer.castsShadows = true;
  return renderer;
}

void AddIdleMotion(SceneObject& object, std::vector<AnimationTrack> tracks) {
  AnimationClip clip{.name = "Idle", .length = 2 * kPi, .tracks = std::move(tracks)};
  object.Add<Animator>().controller =
      std::make_shared<const AnimatorController>(AnimatorController{.clips = {std::move(clip)}});
}

}  // namespace smithereens
