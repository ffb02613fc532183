/*
 * Lends out instances of one template, taking the longest kept and building a new one only when
 * none is left.
 */
#include "engine/scene/object_pool.h"

namespace smithereens {

SceneObject& ObjectPool::Rent() {
  std::erase(_kept, nullptr);
  if (_kept.empty()) _kept.emplace_back(_world.Instantiate(_build));
  SceneObject& object = *_kept.front();
  _kept.pop_front();
  object.SetActive(true);
  return object;
}

void ObjectPool::Return(SceneObject& object) {
  object.SetActive(false);
  _kept.emplace_back(object);
}

}  // namespace smithereens
