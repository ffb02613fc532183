#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/axis.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

// The usual tweens. Each is owned by its target and reads its start value when it begins.
namespace smithereens {

// Any number, vector, colour or rotation of a component or object. `get` and `set` are its methods,
// or functions that take it first: `TweenTo(body, &Rigidbody::Position, &Rigidbody::MovePosition,
// goal, 2)`. Rotations take the shorter way.
template <class Target, class Get, class Set, class Value>
Tween TweenTo(Target& target, Get get, Set set, Value end, float duration) {
  const auto start = std::make_shared<Value>();
  const auto begin = [&target, get, start] { *start = std::invoke(get, target); };
  const auto apply = [&target, set, start, end](float share) {
    if (share == 1) return std::invoke(set, target, end);
    if constexpr (std::is_same_v<Value, Quat>) {
      std::invoke(set, target, glm::slerp(*start, end, share));
    } else {
      std::invoke(set, target, Lerp(*start, end, share));
    }
  };
  return Tween(target.GetWorld(), target, duration, begin, apply);
}

// The same for a public field: `TweenTo(image, &UiImage::fillAmount, 1.f, 0.3f)`.
template <class Target, class Holder, class Value>
Tween TweenTo(Target& target, Value Holder::*field, std::type_identity_t<Value> end,
              float duration) {
  const auto set = [field](Target& holder, Value value) { holder.*field = value; };
  return TweenTo(target, field, set, end, duration);
}

// Anything with Alpha() and SetAlpha().
template <class Target>
Tween FadeTo(Target& target, float alpha, float duration) {
  return TweenTo(target, &Target::Alpha, &Target::SetAlpha, alpha, duration);
}

Tween MoveTo(SceneObject& target, Vec3 position, float duration);
Tween LocalMoveTo(SceneObject& target, Vec3 position, float duration);
Tween ScaleTo(SceneObject& target, Vec3 scale, float duration);
Tween ScaleTo(SceneObject& target, float scale, float duration);

// One coordinate only; the others may change meanwhile.
Tween MoveTo(SceneObject& target, Axis axis, float position, float duration);
Tween LocalMoveTo(SceneObject& target, Axis axis, float position, float duration);
Tween ScaleTo(SceneObject& target, Axis axis, float scale, float duration);

// One arc, `height` above the straight way at its middle. Linear unless an ease is set.
Tween JumpTo(SceneObject& target, Vec3 position, float height, float duration);

// Swells by `punch` and comes back, `vibrations` times in all with fading strength. Every second
// swing goes the other way, scaled by `elasticity`.
Tween PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrations, float elasticity);

// Jolts the local position in X and Y across at most `strength` units, `vibrato` times a second,
// fading out. Each jolt is opposite to the last, give or take `randomness` degrees.
Tween ShakePosition(SceneObject& target, float duration, float strength, int vibrato,
                    float randomness);

}  // namespace smithereens
