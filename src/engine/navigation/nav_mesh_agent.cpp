/*
 * Walks objects over a navigation mesh by means of Detour's crowd simulation. A surface creates
 * its crowd on first use and steps it in each update; an agent holds a slot there from being
 * enabled until disabled, and copies the simulated position back to its object. A destination set
 * while there is no slot is kept and requested once the agent gets one.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <recastnavigation/DetourCrowd.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/error.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"

namespace smithereens {
namespace {

// Detour takes this as half the size of the search box, so it reaches 8 units either way along
// each axis.
constexpr Vec3 kSearchReach{8};  // How far from the mesh a start or a destination may lie.
constexpr float kSlowestTurningSpeed = 0.05f;

struct MeshPoint {
  dtPolyRef polygon = 0;  // Zero when none is in reach.
  Vec3 position;
};

// The result is seeded with the position asked for, which is what comes back, with polygon 0, when
// nothing is in reach.
MeshPoint Nearest(const dtCrowd& crowd, Vec3 position) {
  MeshPoint nearest{.position = position};
  crowd.getNavMeshQuery()->findNearestPoly(glm::value_ptr(position), glm::value_ptr(kSearchReach),
                                           crowd.getFilter(0), &nearest.polygon,
                                           glm::value_ptr(nearest.position));
  return nearest;
}

}  // namespace

void NavMeshSurface::Update() {
  if (_crowd) _crowd->update(DeltaTime(), nullptr);
}

// The crowd holds a bare pointer to the mesh, so `navMesh` must stay set while the crowd lives. A
// failed start clears the crowd, so that the next call tries again.
dtCrowd& NavMeshSurface::Crowd() {
  if (_crowd) return *_crowd;
  _crowd.reset(dtAllocCrowd(), dtFreeCrowd);
  if (!_crowd->init(kMaxAgents, navMesh->Size().radius, navMesh->_polygons.get())) {
    _crowd.reset();
    throw Error("{} cannot steer agents", Object().Name());
  }
  return *_crowd;
}

void NavMeshAgent::SetDestination(Vec3 position) {
  _destination = position;
  RequestPath();
}

void NavMeshAgent::OnEnable() {
  const AgentSize& size = surface->navMesh->Size();
  dtCrowdAgentParams settings{};
  settings.radius = size.radius;
  settings.height = size.height;
  settings.maxSpeed = speed;
  settings.maxAcceleration = acceleration;
  settings.collisionQueryRange = 6 * size.radius;
  settings.pathOptimizationRange = 30 * size.radius;
  settings.updateFlags =
      DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;

  dtCrowd& crowd = surface->Crowd();
  _slot = crowd.addAgent(glm::value_ptr(Nearest(crowd, Object().Position()).position), &settings);
  if (_slot == kNoSlot) throw Error("{} has no room for another agent", surface->Object().Name());
  // Picks up a destination given before this, or left from an earlier time enabled.
  RequestPath();
}

void NavMeshAgent::Update() {
  if (!surface || _slot == kNoSlot) return;
  const dtCrowdAgent& state = *surface->Crowd().getAgent(_slot);
  Object().SetPosition(glm::make_vec3(state.npos));
  const Vec3 heading{state.vel[0], 0, state.vel[2]};
  // The direction of a near-zero velocity is mostly noise and would make a standing agent twitch.
  if (glm::length(heading) < kSlowestTurningSpeed) return;
  // At 60 frames a second, a turnRate of 7 closes about 0.117 of the remaining angle each frame.
  Object().SetRotation(
      LerpRotation(Object().Rotation(), LookRotation(heading), turnRate * DeltaTime()));
}

void NavMeshAgent::OnDisable() {
  if (surface && _slot != kNoSlot) surface->Crowd().removeAgent(_slot);
  _slot = kNoSlot;
}

void NavMeshAgent::RequestPath() {
  if (!surface || _slot == kNoSlot || !_destination) return;
  dtCrowd& crowd = surface->Crowd();
  const MeshPoint goal = Nearest(crowd, *_destination);
  // Detour refuses polygon 0, so a goal out of reach leaves the previous target in force.
  crowd.requestMoveTarget(_slot, goal.polygon, glm::value_ptr(goal.position));
}

}  // namespace smithereens
