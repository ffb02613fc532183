/*
 * Launches the whole game and drives it with text commands, frame steps and waits to check what
 * holds in its locations. The first tests switch through the locations to compare meshes, triangle
 * counts and fights. The rest look at how a flung puppet is contained and how the Forest walkers
 * choose and reach their goals. State carries on within a test, so the order of its commands
 * matters.
 */
#include <map>

#include "content/locations/stage.h"
#include "content/locations/walkers.h"
#include "core/helpers/enum_utility.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "engine/render/mesh_renderer.h"
#include "progression/characters/crowd.h"
#include "progression/levels/game_level.h"
#include "progression/locations/location_id.h"
#include "puppet/grabbing/hold_config.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "support/game_test.h"
#include "weapons/cameras/camera_services.h"

namespace smithereens {
namespace {

class LevelTest : public GameTest {
 protected:
  void SetUp() override {
    game.Launch();
    game.Run("start");
  }

  // Looks the level up anew at each call, so the list is that of the current location. A mesh used
  // by several renderers is listed once for each, and the triangle budget therefore counts each
  // use.
  std::vector<SharedMesh> Meshes() {
    std::vector<SharedMesh> meshes;
    for (const auto& each : game.Find<GameLevel>()->Object().FindAllInChildren<MeshRenderer>()) {
      meshes.push_back(each->mesh);
    }
    return meshes;
  }
};

TEST_F(LevelTest, EachLocationIsItsOwnKeepsToItsBudgetAndIsMadeOnce) {
  std::map<LocationId, std::vector<SharedMesh>> seen;
  for (const LocationId id : EnumUtility::GetValues<LocationId>()) {
    game.Run(fmt::format("use location {}", EnumUtility::GetName(id)));
    const std::vector<SharedMesh> meshes = Meshes();
    std::size_t triangles = 0;
    for (const SharedMesh& mesh : meshes) triangles += mesh->indices.size() / 3;
    EXPECT_LT(triangles, 20000u) << EnumUtility::GetName(id);
    // The first mesh stands for its whole location: two locations that begin with the same mesh
    // object count as one location shown twice.
    for (const auto& [other, itsMeshes] : seen) EXPECT_NE(meshes.front(), itsMeshes.front());
    seen[id] = meshes;
  }
  // Coming back must give the very meshes of the first visit, which shows that they were kept and
  // not built again.
  game.Run("use location Space");
  EXPECT_EQ(Meshes(), seen[LocationId::Space]);
}

TEST_F(LevelTest, EveryKindOfWeaponWinsAFightInEveryLocation) {
  for (const LocationId id : EnumUtility::GetValues<LocationId>()) {
    game.Run(fmt::format("use location {}", EnumUtility::GetName(id)));
    for (const char* weapon : {"Tap", "Knife", "AK", "Sword"}) {
      SCOPED_TRACE(fmt::format("{} in {}", weapon, EnumUtility::GetName(id)));
      // The resume comes last because a puppet left dead would meet the next weapon's expectation
      // without being hit.
      game.Run(fmt::format("use weapon {}\nattack 120\nexpect dead == true\nresume", weapon));
    }
  }
}

TEST_F(LevelTest, AFlungPuppetStaysInTheArenaAndAMissHitsScenery) {
  auto& puppet = game.Get<IPuppetInfo>();
  puppet.Master()->SetState(MuscleController::State::Dead);
  for (const Vec3& direction : {kRight, -kRight, kForward, -kForward, kUp}) {
    // Each fling starts from wherever the last one left the puppet, so the directions also get
    // tried from beside the walls and corners.
    puppet.PhysicRoot()->SetVelocity(direction * 25.f);
    for (int frame = 0; frame < 40; ++frame) {
      game.Step();
      const Vec3 hips = puppet.PhysicRoot()->RootRigidbody().CenterOfMass();
      // Clamping leaves a point unchanged only when it lies within the bounds on all three axes,
      // so exact equality is the right test here.
      ASSERT_EQ(hips, glm::clamp(hips, kArena.min, kArena.max));
    }
  }
  // The hold's border is laid out from the leaning walls at the default drag depth.
  EXPECT_EQ(game.Get<HoldConfig>().DistanceFromCamera(), HoldConfig{}.DistanceFromCamera());

  const Vec2 screen = game.GetWorld().ScreenSize();
  // The corners are fractions of the screen and are scaled to pixels, which covers the outermost
  // directions in which a shot can miss.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    EXPECT_TRUE(
        game.Get<IRaycastService>().RaycastFromScreen(corner * screen, 30, LayerMask::Of(0)));
  }
}

TEST_F(LevelTest, TheWalkersKeepRoamingAndGoRoundTheStump) {
  constexpr Vec3 kStump{-1.35f, 0, 3.7f};
  game.Run("use location Forest");
  const auto walkers = game.GetWorld().FindAll<CrowdmanMoveBehaviour>();
  ASSERT_EQ(walkers.size(), 3u);
  std::vector<int> goals(walkers.size());
  std::vector<const CrowdPoint*> heading(walkers.size());
  // 200 ticks of 0.1 make 20 seconds of roaming, with the distance to the stump checked at each
  // tick.
  for (int tick = 0; tick < 200; ++tick) {
    game.Wait(0.1);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      ASSERT_GT(glm::distance(walkers[i]->Object().Position(), kStump), 0.45f);
      const CrowdPoint* goal = walkers[i]->pointMap->Current();
      // The exchange stores the current goal and returns the one before, so a change adds one and
      // an unchanged goal adds nothing. Goals seen as A, A, B count 2, because the first one
      // differs from the initial null.
      goals[i] += goal != std::exchange(heading[i], goal);
    }
  }
  EXPECT_THAT(goals, testing::Each(testing::Ge(3)));
}

TEST_F(LevelTest, AWalkerNeverRepeatsItsGoalNorWaitsInOneAndNeedsTwo) {
  game.Run("use location Forest");
  CrowdmanMoveBehaviour& walker = *game.Find<CrowdmanMoveBehaviour>();
  CrowdPointsMap& points = *walker.pointMap;
  for (int i = 0; i < 50; ++i) {
    const CrowdPoint* before = points.Current();
    points.SetRandomPoint();
    ASSERT_NE(points.Current(), before);
  }

  // Entering the point underfoot makes that very point the goal.
  points.map.resize(2);
  while (points.Current() != points.map[1].Get()) points.SetRandomPoint();
  // The goal is held at point 1 while point 0 is put under the walker, so it starts out standing
  // in a point that is not yet its goal.
  points.map[0]->Object().SetPosition(walker.Object().Position());
  game.Wait(2);
  // A walker that waited in the point underfoot would still be within 0.4 of it after these two
  // seconds.
  EXPECT_GT(glm::distance(walker.Object().Position(), points.map[0]->Position()), 0.4f);

  CrowdPointsMap& lonely = game.GetWorld().CreateObject("Lonely").Add<CrowdPointsMap>();
  // With a single point there is no other to change to, and the map reports no goal instead of
  // that one.
  lonely.map = {points.map[0]};
  game.Step();
  EXPECT_EQ(lonely.Current(), nullptr);
}

TEST_F(LevelTest, AWalkerWithFewerThanTwoPointsStaysWhereItIs) {
  constexpr Vec3 kStart{0.5f, 0, 3.8f};
  constexpr Vec3 kPoints[] = {{-2, 0, 4.5f}, {2, 0, 4.5f}};
  game.Run("use location Forest");
  const std::shared_ptr<const NavMesh> meadow = game.Find<NavMeshSurface>()->navMesh;
  // Zero and one are the cases that must stand still. Two is the control: the same paddock with
  // one more point does make the walker move.
  for (const std::size_t points : {0u, 1u, 2u}) {
    SCOPED_TRACE(points);
    SceneObject& paddock = game.Director().SceneContainer().Instantiate([&](SceneObject& root) {
      root.SetName("Paddock");
      auto& surface = root.Add<NavMeshSurface>();
      // The paddock borrows the Forest's navigation mesh, and has it before the walker is added to
      // the surface.
      surface.navMesh = meadow;
      for (std::size_t i = 0; i < points; ++i) AddCrowdPoint(root, kPoints[i]);
      AddWalker(surface, Walker::Duckling, kStart);
    });
    const Ref<CrowdmanMoveBehaviour> walker = paddock.FindInChildren<CrowdmanMoveBehaviour>();
    ASSERT_EQ(walker->pointMap->map.size(), points);
    game.Wait(3);
    const bool walked = glm::distance(walker->Object().Position(), kStart) > 0.3f;
    EXPECT_EQ(walked, points >= 2);
    EXPECT_EQ(walker->pointMap->Current() != nullptr, points >= 2);
    paddock.Destroy();
    game.Step();
  }
}

}  // namespace
}  // namespace smithereens
