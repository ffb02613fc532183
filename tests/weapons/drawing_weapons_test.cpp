/*
 * Checks weapons made from a drawn line, first as single components and then through the running
 * game. In the game tests a stroke goes from finger moves to the stored draw coordinates, and
 * selecting the weapon turns those into a tube with colliders. The stored coordinates outlast a
 * weapon instance, so the order of drawing and selecting decides what a new tube shows.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/attack.h"
#include "support/game_test.h"
#include "support/world_test.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/drawn/draw_data_provider.h"
#include "weapons/drawn/draw_weapon.h"
#include "weapons/drawn/tube_renderer.h"
#include "weapons/special/omnicator.h"
#include "weapons/special/omnicator_ammo.h"

namespace smithereens {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

std::vector<Vec3> AlongZ(int count, float step) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) points.push_back(kForward * step * static_cast<float>(i));
  return points;
}

using LinePartsTest = WorldTest;

TEST_F(LinePartsTest, ATubeTapersAroundItsConvertedPointsAndFacesOutwards) {
  auto& tube = world
                   .Instantiate([](SceneObject& root) {
                     root.SetLocalPosition({5, 0, 0});
                     auto& added = root.Add<TubeRenderer>();
                     added.meshRenderer = root.Add<MeshRenderer>();
                     added.useTwoRadii = true;
                     added.radiusTwo = 0.2f;
                   })
                   .Get<TubeRenderer>();
  // Drawn units shrink to world units and the object's position is added: 300 / 100 = 3 along z,
  // shifted by the root's x of 5.
  tube.SetPositions(AlongZ(2, 300));
  EXPECT_THAT(tube.Positions(), ElementsAre(Vec3(5, 0, 0), Vec3(5, 0, 3)));

  const Mesh& mesh = *tube.meshRenderer->mesh;
  ASSERT_THAT(mesh.vertices, SizeIs(16));
  ASSERT_THAT(mesh.indices, SizeIs(96));
  // Two points make two rings of 16 / 2 = 8 vertices, and the single band between them needs 8 x 6
  // = 48 indices. The other 48 stay zero, so their triangles have no area.
  EXPECT_THAT(std::span(mesh.indices).last(48), Each(0u));
  EXPECT_EQ(mesh.vertices.back().uv, Vec2(1));
  for (const Vertex& vertex : mesh.vertices) {
    // Dropping z leaves the offset from the axis. It is measured from x = 0, not 5, because the
    // vertices are in the object's local space while Positions gives world points.
    const Vec2 across = vertex.position;
    EXPECT_NEAR(glm::length(across), vertex.position.z > 1 ? 0.2f : 0.1f, 1e-4f);
    EXPECT_GT(glm::dot(Normalize(across), Vec2(vertex.normal)), 0.9f);
  }
}

TEST_F(LinePartsTest, CollidersAreSpreadAlongTheLineAndSpareItsStart) {
  const auto depths = [](SceneObject& parent) {
    std::vector<float> found;
    for (const auto& each : parent.FindAllInChildren<Collider>()) {
      found.push_back(each->Object().TransformPoint(each->center).z);
    }
    return found;
  };
  const auto boxesFor = [&](int points) {
    SceneObject& root = world.CreateObject("Drawn");
    auto& setup = root.Add<DrawWeaponColliderSetup>();
    setup.meshColliderParent = root.AddChild("Mesh");
    setup.bodyColliderParent = root.AddChild("Body");
    setup.SetupMeshDestroyLayer(AlongZ(points, 1));
    EXPECT_EQ(depths(*setup.meshColliderParent), depths(*setup.bodyColliderParent));
    return depths(*setup.meshColliderParent);
  };
  // With points one unit apart a depth is also a point's index. Forty points get a box at every
  // eighth one, leaving out index 0; four points get one at each point after the first.
  EXPECT_THAT(boxesFor(40), ElementsAre(8, 16, 24, 32));
  EXPECT_THAT(boxesFor(4), ElementsAre(1, 2, 3));
  EXPECT_THAT(boxesFor(1), SizeIs(0));

  SceneObject& shot = world.CreateObject("Shot");
  auto& balls = shot.Add<OmnicatorAmmoPhysicSetup>();
  balls.root = balls.colliderParent = shot;
  balls.Setup(AlongZ(12, 1));
  EXPECT_THAT(depths(shot), ElementsAre(5, 10));
}

class DrawingTest : public GameTest {
 protected:
  void SetUp() override {
    game.Launch();
    game.Run("start");
  }

  void Trace(const std::vector<Vec2>& corners) {
    game.Press(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) {
      // Ten moves a leg feed in points between the corners, and step 10 lands on the corner
      // itself, so a V makes 20 moves.
      for (int step = 1; step <= 10; ++step) {
        game.MoveTo(Lerp(corners[i - 1], corners[i], step / 10.f));
      }
    }
    game.Release();
  }

  // A fresh instance, built from whatever was last drawn.
  const std::vector<Vec3>& Rebuild() {
    game.Get<IWeaponService>().Select(WeaponId::DrawWeapon);
    game.Step(2);
    // The reference belongs to the tube found now, so copy the points if they must outlast another
    // selection.
    return game.Find<TubeRenderer>()->Positions();
  }
};

TEST_F(DrawingTest, AStrokeInTheWindowBecomesAWeaponOfThatShapeEveryTime) {
  game.Run("click Draw\nwait 0.5");
  Trace({{0.3f, 0.3f}, {0.5f, 0.6f}, {0.7f, 0.3f}});  // A V, 432 canvas units by 576.
  game.Click("Go");
  game.Run("wait 3.5\nresume\nwait 0.5\nexpect weapon == DrawWeapon");

  // Point for point, in world units from the first.
  const std::vector<Vec3> shape = game.Find<TubeRenderer>()->Positions();
  const std::vector<Vec3>& drawn = game.Get<IDrawDataGetter>().DrawCoordinates();
  ASSERT_THAT(shape, SizeIs(drawn.size()));
  const float unit = game.Find<TubeRenderer>()->coordinateScale;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // Subtracting the first point cancels where the weapon stands, and coordinateScale brings
    // world lengths back to drawn units.
    EXPECT_THAT((shape[i] - shape[0]) * unit, IsNear(drawn[i] - drawn[0]));
  }
  const Vec3 foot = std::ranges::min(shape, {}, [](Vec3 point) { return point.y; });
  EXPECT_LT(glm::distance((shape.back() - foot) * unit, Vec3(216, 576, 0)), 15);
  EXPECT_LT(glm::distance((shape.front() - foot) * unit, Vec3(-216, 576, 0)), 80);
  EXPECT_EQ(Rebuild(), shape);

  AttackFor(game, 3);
  game.Run("expect health < 0.95");
}

TEST_F(DrawingTest, NoDrawingOrASinglePointGivesAnEmptyTube) {
  for (const std::vector<Vec3>& stroke : {AlongZ(0, 0), AlongZ(1, 0)}) {
    // The empty stroke has to come first, while nothing has been stored; the setter is skipped for
    // it and called for the single point.
    if (!stroke.empty()) game.Get<IDrawDataSetter>().SetDrawCoordinates(stroke);
    EXPECT_THAT(Rebuild(), SizeIs(stroke.size()));
    EXPECT_THAT(game.Find<TubeRenderer>()->meshRenderer->mesh->vertices, SizeIs(0));
    EXPECT_FALSE(
        game.Find<DrawWeaponColliderSetup>()->meshColliderParent->FindInChildren<Collider>());
    AttackFor(game, 0.5);
    game.Run("expect health == 1");
  }
}

TEST_F(DrawingTest, TheSkyPenSendsALineTheWayItsLocationGivesAndADotNowhere) {
  game.Run("use weapon Omnicator\ndrag 0.5 0.5 0.5 0.5 0.2");
  EXPECT_FALSE(game.Find<OmnicatorAmmo>());

  Trace({{0.4f, 0.7f}, {0.6f, 0.7f}});  // Across the shins, well below the middle of the view.
  const Ref<OmnicatorAmmo> shot = game.Find<OmnicatorAmmo>();
  ASSERT_TRUE(shot);
  const Vec3 start = shot->Object().Position();
  game.Wait(0.2);
  // A dot product above 0.9999 leaves less than one degree between the flight and the given
  // direction.
  const Vec3 given = FromEuler(game.Find<OmnicatorDirection>()->defaultRotation) * kForward;
  EXPECT_GT(glm::dot(Normalize(shot->Object().Position() - start), given), 0.9999f);
  game.Run("wait 1\nexpect health < 1");
  EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace smithereens
