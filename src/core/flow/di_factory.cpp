/*
 * Passes template and parent straight to the container, which creates and injects the instance.
 */
#include "core/flow/di_factory.h"

#include "engine/inject/container.h"

namespace smithereens {

SceneObject& DiFactory::InstantiateObject(const Template& build, SceneObject* parent) {
  return _container.Instantiate(build, parent);
}

}  // namespace smithereens
