#pragma once

#include <deque>

#include "engine/scene/world.h"

namespace smithereens {

// Instances of one template: active while rented, inactive while kept, reused oldest first.
class ObjectPool {
 public:
  ObjectPool(World& world, Template build) : _world(world), _build(std::move(build)) {}

  SceneObject& Rent();
  void Return(SceneObject& object);

 private:
  World& _world;
  Template _build;
  std::deque<Ref<SceneObject>> _kept;
};

}  // namespace smithereens
