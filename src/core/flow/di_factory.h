#pragma once

#include "engine/scene/scene_object.h"

namespace smithereens {

class Container;

// Creates instances of templates, injected from the Game scene's container.
class IDiFactory {
 public:
  virtual ~IDiFactory() = default;

  virtual SceneObject& InstantiateObject(const Template& build, SceneObject* parent = nullptr) = 0;

  // The component T of the new instance's root.
  template <class T>
  T& Instantiate(const Template& build, SceneObject* parent = nullptr) {
    return InstantiateObject(build, parent).Get<T>();
  }
};

class DiFactory final : public IDiFactory {
 public:
  explicit DiFactory(Container& container) : _container(container) {}

  SceneObject& InstantiateObject(const Template& build, SceneObject* parent = nullptr) override;

 private:
  Container& _container;
};

}  // namespace smithereens
