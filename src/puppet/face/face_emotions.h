#pragma once

#include "core/flow/late_injection.h"

namespace smithereens {

class Animator;
class IPuppetDeathListener;
class IPuppetHealth;

// Chooses the expression of one feature of the face. A stage is one of several like expressions.
class FaceAnimator : public Component {
 public:
  void SetIdleStage(int stage);
  void SetDamageStage(int stage);
  void IsDeath(bool state);
  void SetAnimator(Ref<Animator> newAnimator) { animator = newAnimator; }

  Ref<Animator> animator;
};

class EyesAnimator final : public FaceAnimator {};
class MouthAnimator final : public FaceAnimator {};

// The face winces at every change of health, stays hurt when little is left, and is out when dead.
class FaceEmotions final : public LateInjectable<> {
 public:
  void Construct(IPuppetHealth& health, IPuppetDeathListener& deathListener);
  void Start() override;

  Ref<MouthAnimator> mouth;
  Ref<EyesAnimator> eyes;
  float percentToDamageEmotion = 0.5f;  // Only above this health does the face relax again.
  float damageDuration = 1;             // Seconds.

 private:
  template <class Value>
  void SetBoth(void (FaceAnimator::*set)(Value), Value value);

  void DrawStage();
  void Wince();
  Task<> ShowDamage();
  void PassOut();

  IPuppetHealth* _health = nullptr;
  IPuppetDeathListener* _deathListener = nullptr;
  int _stage = 0;  // Of both the idle and the damage expression, for one life.
  TaskHandle _damageRoutine;
};

}  // namespace smithereens
