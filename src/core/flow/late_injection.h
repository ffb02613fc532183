#pragma once

#include "engine/scene/scene_object.h"

namespace smithereens {

class Container;

// A component that needs services although it may sit in a level, which is created without any.
class ILateInjectable {
 public:
  virtual ~ILateInjectable() = default;

  // The object to inject, with its children.
  virtual SceneObject& InjectReference() const = 0;
};

// Base of a component that names its own object: `class Lamp : public LateInjectable<>`. In a level
// its `Construct` runs after OnCreate and OnEnable, and before Start.
template <class Base = Component>
class LateInjectable : public Base, public ILateInjectable {
 public:
  SceneObject& InjectReference() const override { return this->Object(); }
};

class ILateInjector {
 public:
  virtual ~ILateInjector() = default;

  // Injects what each active ILateInjectable of the tree names.
  virtual void Inject(SceneObject& root) = 0;
};

class LevelLateInjector final : public ILateInjector {
 public:
  explicit LevelLateInjector(Container& container) : _container(container) {}

  void Inject(SceneObject& root) override;

 private:
  Container& _container;
};

}  // namespace smithereens
