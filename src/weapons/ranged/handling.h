#pragma once

#include "engine/tween/tween.h"
#include "weapons/ranged/firing.h"

// What gives a weapon its weight in the hand.
namespace smithereens {

// How far a shot throws a part from its rest, and how it comes back.
struct Kick {
  Vec3 offset;
  Vec3 angles;
  Vec3 scale{1};
  float pause = 0;  // Seconds before it starts back.
  float duration = 0.25f;
};

// The recoil of a gun, or the next thing to throw coming to hand. Its object rests at its parent's
// origin.
class KickOnFire final : public Component {
 public:
  void OnCreate() override;

  Ref<AmmunitionFire> ammunitionFire;
  Kick kick;

 private:
  void Show(float share);

  Tween _return;
};

// Drifts in a figure of eight about its parent's origin, as whatever a hand holds does.
class HandSway final : public Component {
 public:
  void Update() override;

  Vec2 reach{0.015f, 0.012f};
  float period = 4;  // Seconds.

 private:
  float _time = 0;
};

}  // namespace smithereens
