#pragma once

#include "engine/scene/scene_object.h"
#include "puppet/damage/damage_event.h"

namespace smithereens {

// An action that does `Damage`, and reports it through the DamageEvent on its own object.
template <class Action, class Damage>
class WithDamageEvent : public Action, public Damage {
 public:
  void Validate() override {
    Action::Validate();
    if (!this->damageEvent) this->damageEvent = this->Object().template Find<DamageEvent>();
  }
};

// The rule that lets an action run in phases with pauses between. Only events move its timers, by
// one frame time each.
template <class Action>
class WithDamagePhases : public Action {
 public:
  void Start() override {
    Action::Start();
    Begin(cooldownFromStart);
  }

  float damagePeriod = 0;    // Seconds.
  float cooldownPeriod = 0;  // Seconds.
  bool cooldownFromStart = false;

 private:
  void Trigger(typename Action::Cause cause) final {
    const bool paused = _isCooldownPeriod;
    _phaseTime -= this->DeltaTime();
    if (_phaseTime <= 0) Begin(!paused);
    if (!paused) Action::Trigger(cause);
  }

  void Begin(bool pause) {
    _isCooldownPeriod = pause;
    _phaseTime = pause ? cooldownPeriod : damagePeriod;
  }

  float _phaseTime = 0;  // What is left of the phase.
  bool _isCooldownPeriod = false;
};

}  // namespace smithereens
