/*
 * Walks a tree that already exists and injects, from the container, the object each late
 * injectable names.
 */
#include "core/flow/late_injection.h"

#include "engine/inject/container.h"

namespace smithereens {

void LevelLateInjector::Inject(SceneObject& root) {
  for (const Ref<ILateInjectable>& injectable : root.FindAllInChildren<ILateInjectable>()) {
    injectable->InjectReference().Inject(_container);
  }
}

}  // namespace smithereens
