/*
 * Keeps walkers wandering between the points of a map: reaching the current point draws another
 * one and sends the agent there.
 */
#include "progression/characters/crowd.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_agent.h"

namespace smithereens {

void CrowdPointsMap::SetRandomPoint() {
  const int count = static_cast<int>(map.size());
  if (count < 2) return;
  const auto current = std::ranges::find(map, _current);
  // One less is drawn when the current point is in the map, and the next line steps over it. With
  // 4 points and the second one current, 0, 1 and 2 become indices 0, 2 and 3.
  const int drawn = Random().Range(0, current == map.end() ? count : count - 1);
  _current = map[drawn < current - map.begin() ? drawn : drawn + 1];
}

void NavigationMove::MoveTo(Vec3 position) { agent->SetDestination(position); }

void CrowdmanMoveBehaviour::Validate() {
  animator = Object().FindInChildren<CrowdmanAnimator>();
  pointMap = Object().FindInChildren<CrowdPointsMap>();
  move = Object().FindInChildren<NavigationMove>();
}

void CrowdmanMoveBehaviour::Start() {
  Listen(observer->OnEnter, [this](Collider&) { MoveToNewRandomPoint(); });

  // A walker that picks the point it is passing through would wait there for an entry for ever.
  _pointObserver.emplace(*observer).Initialize();
  Listen(_pointObserver->OnStay, [this](CrowdPoint& point) {
    if (&point == pointMap->Current()) MoveToNewRandomPoint();
  });
  MoveToNewRandomPoint();
}

void CrowdmanMoveBehaviour::MoveToNewRandomPoint() {
  pointMap->SetRandomPoint();
  // With fewer than two points none is drawn, so the current one can still be null here.
  if (const CrowdPoint* point = pointMap->Current()) move->MoveTo(point->Position());
}

}  // namespace smithereens
