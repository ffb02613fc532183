#pragma once

#include <typeinfo>
#include <vector>

#include "engine/scene/scene_object.h"
#include "puppet/commands/puppet_command_type.h"

namespace smithereens {

// Something that a stop of the road offers.
class BasePoint : public Component {};

// A place to walk to.
class RoadPoint : public BasePoint {
 public:
  SceneObject& Transform() const { return Object(); }
  Vec3 Position() const { return Object().Position(); }
};

// What the puppet does on reaching the trigger collider on this object.
class LogicPoint : public BasePoint {
 public:
  const std::vector<PuppetCommandType>& Commands() const { return commands; }

  std::vector<PuppetCommandType> commands;
};

// One stop of a road: the points on its object and below.
class PointProvider final : public Component {
 public:
  void Validate() override { points = Object().FindAllInChildren<BasePoint>(); }

  // The first point of exactly that class, or null.
  template <class T>
  T* GetPoint() const {
    for (const Ref<BasePoint>& each : points) {
      BasePoint* point = each.Get();
      if (point && typeid(*point) == typeid(T)) return static_cast<T*>(point);
    }
    return nullptr;
  }

  std::vector<Ref<BasePoint>> points;
};

// The loop of stops that the puppet walks, and the stop it is at or walking to.
class PointsManager final : public Component {
 public:
  void OnCreate() override { Initialize(availablePoints); }

  // The first stop becomes current.
  void Initialize(std::vector<Ref<PointProvider>> roadMap);
  const std::vector<Ref<PointProvider>>& Providers() const { return availablePoints; }

  // Ignores a stop that is not on the road.
  void SetCurrentPoint(PointProvider& provider);
  void RefreshToNextPoint() { _currentProvider = Neighbour(1); }
  void RefreshToPreviousPoint() { _currentProvider = Neighbour(-1); }

  // Null without a road, or when the stop has no such point.
  template <class T>
  T* GetCurrent() const {
    return PointOf<T>(_currentProvider);
  }

  template <class T>
  T* GetNext() const {
    return PointOf<T>(Neighbour(1));
  }

  template <class T>
  T* GetPrevious() const {
    return PointOf<T>(Neighbour(-1));
  }

  std::vector<Ref<PointProvider>> availablePoints;  // In walking order.

 private:
  template <class T>
  static T* PointOf(const Ref<PointProvider>& provider) {
    return provider ? provider->GetPoint<T>() : nullptr;
  }

  // The stop after the current one for a `step` of 1, the one before for -1.
  Ref<PointProvider> Neighbour(int step) const;

  Ref<PointProvider> _currentProvider;
};

}  // namespace smithereens
