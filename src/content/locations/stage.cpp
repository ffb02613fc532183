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
#include "weapons/cameras/camera_rig.h"
#include "weapons/ranged/impacts.h"

namespace smithereens {
namespace {

constexpr Vec3 kEye{0, 3.4f, -9.75f};
constexpr Vec3 kFocus{0, 1.8f, 0};

// Near enough to the middle that no limb hides behind the HUD's side buttons.
constexpr Vec3 kStops[] = {{0, 0, 0}, {-0.65f, 0, 0.85f}, {0.65f, 0, 0.85f}};

constexpr float kThickness = 4;  // Of every wall: nothing is flung through that much in one step.
constexpr float kFar = 30;

void AddBlock(SceneObject& root, std::string name, int layer, Bounds bounds) {
  SceneObject& block = root.AddChild(std::move(name), bounds.Center());
  block.SetLayer(layer);
  block.Add<BoxCollider>().size = bounds.Size();
}

void AddSolids(SceneObject& root) {
  AddBlock(root, "Floor", LayerUtility::Default(), {{-kFar, -kThickness, -kFar}, {kFar, 0, kFar}});
  AddBlock(root, "Backstop", LayerUtility::Default(),
           {{-kFar, 0, kBackWall}, {kFar, kFar, kBackWall + kThickness}});
}

// Stops the puppet alone: taps and ammunition pass through.
void AddCage(SceneObject& root) {
  const Bounds outside{kArena.min - kThickness, kArena.max + kThickness};
  for (int axis = 0; axis < 3; ++axis) {
    Bounds high = outside;
    high.min[axis] = kArena.max[axis];
    AddBlock(root, axis == 1 ? "Ceiling" : "Wall", LayerUtility::PuppetBodyOnly(), high);
    if (axis == 1) continue;  // The floor is there already.
    Bounds low = outside;
    low.max[axis] = kArena.min[axis];
    AddBlock(root, "Wall", LayerUtility::PuppetBodyOnly(), low);
  }
}

// Far enough inside the walls that a held head does not squeeze into them.
LevelBorder& AddBorder(SceneObject& root) {
  constexpr float kMargin = 0.6f;
  auto& border = root.Add<LevelBorder>();
  border.xMin = kArena.min.x + kMargin;
  border.xMax = kArena.max.x - kMargin;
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

// The whole arena is in view, so the camera's target stands still and so does the camera.
void AddCamera(SceneObject& root) {
  auto& setup = root.AddChild("CameraSetup").Add<CameraSetup>();
  setup.position = kEye;
  setup.rotation = ToEuler(LookRotation(kFocus - kEye));
  setup.fieldOfView = 40;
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
