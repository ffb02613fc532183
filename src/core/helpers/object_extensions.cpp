/*
 * Small helpers over scene objects: testing and setting layers, placing an object on its parent or
 * on a circle, and playing an animation to its end.
 */
#include "core/helpers/object_extensions.h"

#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"

namespace smithereens {

bool LayerMaskExtensions::Contains(LayerMask mask, const Collision& collision) {
  return Contains(mask, *collision.object);
}

bool LayerMaskExtensions::Contains(LayerMask mask, const Collider& collider) {
  return Contains(mask, collider.Object());
}

void EngineExtensions::SetParentWithResetPosition(SceneObject& object, SceneObject* parent) {
  object.SetParent(parent, false);
  // With the local transform cleared, the object sits exactly on its parent, whatever placement it
  // had before.
  object.SetLocalRotation({});
  object.SetLocalScale(Vec3(1));
  object.SetLocalPosition({});
}

void EngineExtensions::SetLayerRecursively(SceneObject& object, int layer) {
  object.Visit([layer](SceneObject& each) { each.SetLayer(layer); }, Search::IncludeInactive);
}

Vec3 EngineExtensions::GetRandomPositionAround(const SceneObject& object, float radius,
                                               int countPoints) {
  const int point = object.GetWorld().Random().Range(0, countPoints);
  // Splits the circle into equal steps in the horizontal plane: with 4 points, point 1 gives a
  // quarter turn, which lies radius away along z.
  const float angle = 2 * kPi * static_cast<float>(point) / static_cast<float>(countPoints);
  return object.Position() + radius * Vec3(std::cos(angle), 0, std::sin(angle));
}

Task<> EngineExtensions::PlayAwaitable(Ref<Animator> animator, std::string clipName) {
  const AnimationClip* clip = animator->FindClip(clipName);
  if (!clip)
    throw Error("Not found clip : {} in animator : {}", clipName, animator->Object().Name());
  animator->Play(clipName);
  // Speed shortens the wait, and its sign does not matter. A clip of 1.2345 seconds at speed 2
  // takes 617.25 milliseconds, cut to 617.
  const float milliseconds = std::trunc(1000 * clip->length / std::abs(animator->speed));
  co_await animator->GetWorld().GetScheduler().Delay(milliseconds / 1000);
}

}  // namespace smithereens
