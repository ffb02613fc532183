#pragma once

#include "engine/tween/tween.h"

// The two ways in which the puppet's root body is steered, both in physics steps.
namespace smithereens {

class PuppetRoot;

// Takes the puppet along the ground in a straight line. A new move replaces the last.
class MoveToTarget final : public Component {
 public:
  void Move(Vec3 target) { Move(target, defaultSpeed); }
  void Move(Vec3 target, float speed);

  // Towards the last target.
  void Movement(float speed);
  void Stop() { _movement.Kill(); }
  bool IsMoving() const { return _movement.IsActive(); }

  Ref<PuppetRoot> root;
  float defaultSpeed = 1;  // Units a second.

 private:
  Tween _movement;
  Vec3 _target;
};

// Turns the puppet about the vertical to face a point. A new turn replaces the last.
class LookAt final : public Component {
 public:
  void Look(Vec3 target) { Look(target, duration); }
  void Look(Vec3 target, float rotateDuration);
  void Stop() { _looking.Kill(); }
  bool IsLooking() const { return _looking.IsActive(); }

  Ref<PuppetRoot> root;
  float duration = 0;  // Seconds.

 private:
  Tween _looking;
};

}  // namespace smithereens
