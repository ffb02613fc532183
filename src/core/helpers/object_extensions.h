#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace smithereens {

class Animator;
class Collider;
struct Collision;

namespace LayerMaskExtensions {

constexpr bool Contains(LayerMask mask, int layer) {
  return mask.Contains(layer & (kLayerCount - 1));
}
inline bool Contains(LayerMask mask, const SceneObject& object) {
  return mask.Contains(object.Layer());
}

// By the layer of the object that was hit.
bool Contains(LayerMask mask, const Collision& collision);
bool Contains(LayerMask mask, const Collider& collider);

}  // namespace LayerMaskExtensions

namespace NullCheck {

// Whether it was never set. Unlike testing the Ref, this counts a destroyed target as present.
template <class T>
bool IsNull(const Ref<T>& reference) {
  return reference.GetLifetime() == Lifetime();
}

}  // namespace NullCheck

namespace SceneObjectExtensions {

template <class T>
bool HasComponent(const SceneObject& object) {
  return object.Find<T>() != nullptr;
}

}  // namespace SceneObjectExtensions

namespace CopyComponentUtility {

// Adds a new T with the values of the listed fields: `CopyComponent(lamp, twin, &Lamp::color)`.
template <class T, class... Fields>
T& CopyComponent(const T& component, SceneObject& destination, Fields... fields) {
  T& copy = destination.Add<T>();
  ((copy.*fields = component.*fields), ...);
  return copy;
}

}  // namespace CopyComponentUtility

namespace GlobalExtensions {

template <class T, class Set>
T& With(T& self, Set set) {
  set(self);
  return self;
}

template <class T, class Set, class When>
T& With(T& self, Set set, When when) {
  return when() ? With(self, set) : self;
}

}  // namespace GlobalExtensions

namespace Vector3Extensions {

inline Vec3 Clamp(Vec3 value, Vec3 min, Vec3 max) { return glm::clamp(value, min, max); }
inline float GetAverageValue(Vec3 vector) { return (vector.x + vector.y + vector.z) / 3; }

}  // namespace Vector3Extensions

namespace MathfExtensions {

template <class Number>
constexpr Vec3 CastToVector3(Number number) {
  return Vec3(static_cast<float>(number));
}

}  // namespace MathfExtensions

namespace EngineExtensions {

void SetParentWithResetPosition(SceneObject& object, SceneObject* parent);
void SetLayerRecursively(SceneObject& object, int layer);
inline void SetActive(SceneObject& object, bool active) { object.SetActive(active); }

// One of `countPoints` evenly spaced points on the horizontal circle around the object.
Vec3 GetRandomPositionAround(const SceneObject& object, float radius, int countPoints);

// Plays the clip and waits as long as it takes at the animator's speed. Fails for a missing clip.
Task<> PlayAwaitable(Ref<Animator> animator, std::string clipName);

}  // namespace EngineExtensions

}  // namespace smithereens
