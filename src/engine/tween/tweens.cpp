/*
 * Builds ready-made tweens for scene objects from pairs of getter and setter. Moves and scales
 * hand the pair to TweenTo, which blends from the value read at the start to a goal, and the
 * single-axis versions first wrap the pair so that it handles one float. Jumps, punches and shakes
 * go through TweenAlong instead, which feeds the start value and the share to a path function.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/world.h"

namespace smithereens {
namespace {

using GetVector = Vec3 (SceneObject::*)() const;
using SetVector = void (SceneObject::*)(Vec3);

Tween TweenAxis(SceneObject& target, GetVector get, SetVector set, Axis axis, float end,
                float duration) {
  const int index = static_cast<int>(axis);
  const auto getAxis = [=](SceneObject& object) { return (object.*get)()[index]; };
  const auto setAxis = [=](SceneObject& object, float value) {
    // Read afresh at each update: a vector kept from the start would undo what others have since
    // done to the other two axes.
    Vec3 vector = (object.*get)();
    vector[index] = value;
    (object.*set)(vector);
  };
  return TweenTo(target, getAxis, setAxis, end, duration);
}

// Follows `path`, a function of the start value and the share.
template <class Path>
Tween TweenAlong(SceneObject& target, GetVector get, SetVector set, float duration, Path path) {
  // Shared, because begin writes it and apply reads it, and each closure holds its own copy of the
  // pointer.
  const auto start = std::make_shared<Vec3>();
  const auto begin = [=, &target] { *start = (target.*get)(); };
  const auto apply = [=, &target](float share) { (target.*set)(path(*start, share)); };
  return Tween(target.GetWorld(), target, duration, begin, apply).SetEase(Ease::Linear);
}

}  // namespace

Tween MoveTo(SceneObject& target, Vec3 position, float duration) {
  return TweenTo(target, &SceneObject::Position, &SceneObject::SetPosition, position, duration);
}

Tween LocalMoveTo(SceneObject& target, Vec3 position, float duration) {
  return TweenTo(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position,
                 duration);
}

Tween ScaleTo(SceneObject& target, Vec3 scale, float duration) {
  return TweenTo(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, duration);
}

Tween ScaleTo(SceneObject& target, float scale, float duration) {
  return ScaleTo(target, Vec3(scale), duration);
}

Tween MoveTo(SceneObject& target, Axis axis, float position, float duration) {
  return TweenAxis(target, &SceneObject::Position, &SceneObject::SetPosition, axis, position,
                   duration);
}

Tween LocalMoveTo(SceneObject& target, Axis axis, float position, float duration) {
  return TweenAxis(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis,
                   position, duration);
}

Tween ScaleTo(SceneObject& target, Axis axis, float scale, float duration) {
  return TweenAxis(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis, scale,
                   duration);
}

Tween JumpTo(SceneObject& target, Vec3 position, float height, float duration) {
  const auto arc = [=](Vec3 start, float share) {
    // Lands exactly on the goal, which the blend could miss by a rounding error.
    if (share == 1) return position;
    // The parabola is 0 at both ends and 1 in the middle: with height 2, a share of 0.25 lifts by
    // 4 * 2 * 0.25 * 0.75 = 1.5.
    return Lerp(start, position, share) + kUp * (4 * height * share * (1 - share));
  };
  return TweenAlong(target, &SceneObject::Position, &SceneObject::SetPosition, duration, arc);
}

Tween PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrations,
                 float elasticity) {
  const auto swings = static_cast<float>(std::max(1, vibrations));
  const auto wobble = [=](Vec3 start, float share) {
    // Each swing is half a sine wave, and the strength drops by 1 / swings after each. With 4
    // swings, a share of 0.375 gives sin(1.5 pi) * (1 - 1/4) = -0.75, which elasticity then
    // scales. At share 1 the second factor is 0, so the scale returns to its start.
    const float swing = std::sin(kPi * swings * share) * (1 - std::floor(swings * share) / swings);
    return start + punch * (swing < 0 ? swing * elasticity : swing);
  };
  return TweenAlong(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, duration,
                    wobble);
}

Tween ShakePosition(SceneObject& target, float duration, float strength, int vibrato,
                    float randomness) {
  RandomSource& random = target.GetWorld().Random();
  // At least two, since the last jolt only leads back to rest and a single one would show nothing.
  const int jolts = std::max(2, static_cast<int>(std::ceil(duration * vibrato)));
  std::vector<Vec3> offsets(1);
  float angle = random.Range(0.f, 360.f);
  // The offsets are drawn once, here, so every cycle of a looped shake is the same. Their lengths
  // shrink evenly to 0: strength 0.2 with 5 jolts gives 0.08, 0.06, 0.04, 0.02 and 0.
  for (int left = jolts - 1; left >= 0; --left) {
    offsets.push_back(AngleAxis(angle, kForward) * kRight * (strength / 2 * left / jolts));
    angle += 180 + random.Range(-randomness, randomness);
  }
  const auto jolt = [=](Vec3 start, float share) {
    // Without the cap, share 1 would read past the last offset. With 5 jolts, share 0.5 is 2.5
    // jolts in: index 2, halfway in time towards offset 3.
    const int index = std::min(static_cast<int>(share * jolts), jolts - 1);
    const float within = Eased(Ease::OutQuad, share * jolts - index);
    return start + Lerp(offsets[index], offsets[index + 1], within);
  };
  return TweenAlong(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, duration,
                    jolt);
}

}  // namespace smithereens
