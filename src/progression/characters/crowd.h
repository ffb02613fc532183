#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "weapons/contacts/observers.h"

// The walkers that roam the background of a level.
namespace smithereens {

class NavMeshAgent;

class CrowdmanRoot final : public Component {};
class CrowdmanAnimator final : public Component {};

// A place to walk to. Its object has a trigger on a kinematic body.
class CrowdPoint final : public Component {
 public:
  Vec3 Position() const { return Object().Position(); }
};

// One walker's choice among all the crowd points of its level.
class CrowdPointsMap final : public Component {
 public:
  void Validate() override { map = Object().Root().FindAllInChildren<CrowdPoint>(); }
  void Start() override { SetRandomPoint(); }

  // Any point but the current one. With fewer than two points there is never a current one.
  void SetRandomPoint();
  CrowdPoint* Current() const { return _current.Get(); }

  std::vector<Ref<CrowdPoint>> map;

 private:
  Ref<CrowdPoint> _current;
};

class NavigationMove final : public Component {
 public:
  void MoveTo(Vec3 position);

  Ref<NavMeshAgent> agent;
};

// Heads for another point whenever its trigger meets anything.
class CrowdmanMoveBehaviour final : public Component {
 public:
  void Validate() override;
  void Start() override;

  void MoveToNewRandomPoint();

  Ref<CrowdmanAnimator> animator;
  Ref<CrowdPointsMap> pointMap;
  Ref<TriggerObserver> observer;
  Ref<NavigationMove> move;

 private:
  std::optional<SpecificTriggerObserver<CrowdPoint>> _pointObserver;
};

}  // namespace smithereens
