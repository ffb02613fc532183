#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "weapons/contacts/contact_actions.h"

// A pair of stretching arms that punch at the tapped point in turn.
namespace smithereens {

class WorldTapListener;

// One arm, reaching along its object's +Z.
class Hand final : public Component {
 public:
  // In the arm's own units; takes over from a motion under way, whose callback is dropped.
  void SetDistance(float distance, float duration, std::function<void()> onComplete = {});
  bool IsMoving() const { return _moving.IsActive(); }

  Ref<SceneObject> handPart;
  Ref<SceneObject> stretchPart;  // One unit long at rest.

 private:
  Tween _moving;
};

class FireForHandWeapon final : public Component {
 public:
  void Start() override;

  Ref<WorldTapListener> tapListener;
  Ref<SceneObject> scaleObject;  // Its scale turns world distances into the arms' units.
  float moveDuration = 0.25f;    // Seconds, each way.
  Ref<Hand> left;
  Ref<Hand> right;

 private:
  void Punch(Vec3 target);

  bool _isRight = false;
};

// Brings a punch back as soon as it has landed.
class ReturnHandAfterCollision final : public DoAfterCollision {
 public:
  void Validate() override;

  Ref<Hand> hand;  // Found below unless set.
  float returnDuration = 0.2f;

 private:
  void AfterCollision(const Collision&) override;
};

// Turns a part to face each tapped point.
class RotateToDirection final : public Component {
 public:
  void Start() override;

  Ref<SceneObject> rotatePart;
  Ref<WorldTapListener> tapListener;
};

}  // namespace smithereens
