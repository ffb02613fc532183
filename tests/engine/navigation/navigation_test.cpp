/*
 * Walks agents over a small yard and watches where they are frame by frame. The fixture builds the
 * navigation mesh from plain geometry and hands the surface to each agent it adds. The tests then
 * set destinations, step the world and check the route, speed, heading and distance kept. Time
 * limits leave room to spare, so arrival is judged by the final gap and not by the moment.
 */
#include "engine/base/error.h"
#include "engine/geometry/modelling.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

constexpr AgentSize kSize{.radius = 0.3f, .height = 1};
constexpr float kSpeed = 2;

// A yard of 10 by 10, split by a wall along Z that leaves a gap beyond z = 2.
class NavigationTest : public WorldTest {
 protected:
  NavigationTest() {
    // The turn lays the quad flat. The wall, 7 long and centred on z = -1.5, runs from -5 to 2, so
    // one end closes against the yard's edge.
    const Shape yard{Quad({10, 10}).Turned(90, 0, 0), Box({0.4f, 1, 7}).At(0, 0.5f, -1.5f)};
    surface.navMesh = std::make_shared<const NavMesh>(yard.Geometry(), kSize);
  }

  NavMeshAgent& AddAgent(Vec3 position) {
    const Template build = [&](SceneObject& root) {
      root.SetLocalPosition(position);
      auto& agent = root.Add<NavMeshAgent>();
      agent.surface = surface;
      agent.speed = kSpeed;
    };
    return world.Instantiate(build).Get<NavMeshAgent>();
  }

  static float Gap(const NavMeshAgent& agent, Vec3 point) {
    return glm::distance(agent.Object().Position(), point);
  }

  // World comes from the base class and exists by now; the constructor's body then fills in the
  // mesh.
  NavMeshSurface& surface = world.CreateObject("Yard").Add<NavMeshSurface>();
};

TEST_F(NavigationTest, AnAgentGoesRoundAWallAtItsSpeedAndFacesItsWay) {
  NavMeshAgent& agent = AddAgent({-3, 0, -3});
  agent.SetDestination({3, 0, -3});
  // Rounding the wall's end takes about 12.7 units, some 6.4 seconds at speed 2, and 600 frames
  // give ten.
  for (int frame = 0; frame < 600; ++frame) {
    const Vec3 before = agent.Object().Position();
    Frames(1);
    const Vec3 now = agent.Object().Position();
    // The wall's half width of 0.2 and the agent's radius of 0.3 make 0.5; 0.35 tolerates a
    // slightly cut corner.
    ASSERT_FALSE(std::abs(now.x) < 0.35f && now.z < 2) << "in the wall in frame " << frame;
    if (frame > 0) {
      ASSERT_LT(glm::distance(before, now), 1.1f * kSpeed * kFrameTime);
    }
    // After 1.5 seconds the agent has gone about 3 of the 5.9 units to the first corner, so its
    // way is still straight.
    if (frame == 90) {
      EXPECT_GT(glm::dot(agent.Object().Forward(), Normalize(now - before)), 0.95f);
    }
  }
  EXPECT_LT(Gap(agent, {3, 0, -3}), 0.15f);
}

TEST_F(NavigationTest, ADestinationOffTheMeshIsApproached) {
  NavMeshAgent& agent = AddAgent({-3, 0, 0});
  agent.SetDestination({-8, 0, 0});
  Seconds(3);
  // The yard ends at x = -5 and the agent's centre stays about a radius inside it.
  EXPECT_LT(Gap(agent, {-4.6f, 0, 0}), 0.25f);
}

TEST_F(NavigationTest, AgentsPassEachOther) {
  NavMeshAgent& north = AddAgent({-3, 0, -3});
  NavMeshAgent& south = AddAgent({-3, 0, 3});
  north.SetDestination({-3, 0, 3});
  south.SetDestination({-3, 0, -3});
  for (int frame = 0; frame < 360; ++frame) {
    Frames(1);
    // Touching would be two radii, 0.6; down to 0.45 a brief squeeze is accepted.
    ASSERT_GT(Gap(north, south.Object().Position()), 1.5f * kSize.radius);
  }
  EXPECT_LT(Gap(north, {-3, 0, 3}), 0.15f);
}

TEST_F(NavigationTest, ADisabledAgentGivesUpItsPlaceAndLaterCarriesOn) {
  NavMeshAgent& agent = AddAgent({-3, 0, 0});
  agent.SetDestination({-3, 0, 2});
  // Were a place kept after disabling, twice the maximum number of rounds would use them all up.
  for (int i = 0; i < 2 * NavMeshSurface::kMaxAgents; ++i) {
    agent.SetEnabled(false);
    agent.SetEnabled(true);
  }
  Seconds(3);
  EXPECT_LT(Gap(agent, {-3, 0, 2}), 0.15f);
}

TEST(NavMeshTest, NowhereToStandIsAnError) {
  EXPECT_THROW(NavMesh(Mesh(), kSize), Error);
  // The cone's sides are too steep to stand on, and its base faces down.
  EXPECT_THROW(NavMesh(Cone(1, 5).Geometry(), kSize), Error);
}

}  // namespace
}  // namespace smithereens
