/*
 * Finds a window class's template by its path, instantiates it and ties the returned window to the
 * root's lifetime.
 */
#include "core/windows/window_factory.h"

#include "core/flow/di_factory.h"
#include "core/flow/resource_loader.h"

namespace smithereens {

Ref<IWindow> WindowFactory::CreateWindow(TypeId window) {
  SceneObject& root = _factory.InstantiateObject(_resources.Require(_paths.PathOf(window)));
  return {&root.Get<IWindow>(), root.GetLifetime()};
}

}  // namespace smithereens
