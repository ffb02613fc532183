#pragma once

#include "engine/scene/component.h"

namespace smithereens {

// Base of the components that act when some source fires. A subclass that overrides a step calls
// its base's first.
template <class T>
class TriggeredAction : public Component {
 protected:
  using Cause = T;

  // The source has fired. A rule overrides this to skip or put off the action.
  virtual void Trigger(Cause cause) { Act(cause); }
  virtual void Act(Cause cause) = 0;
};

// The rule that lets an action run at most once in `cooldown` seconds.
template <class Action>
class WithCooldown : public Action {
 public:
  void Start() override {
    Action::Start();
    _time = cooldownFromStart ? 0 : cooldown;
  }

  void Update() override { _time += this->DeltaTime(); }

  float cooldown = 0;
  bool cooldownFromStart = false;  // Otherwise the first event acts at once.

 protected:
  void Trigger(typename Action::Cause cause) override {
    if (!HasCooledDown()) return;
    this->Act(cause);
    StartCooldown();
  }

  bool HasCooledDown() const { return _time >= cooldown; }
  void StartCooldown() { _time = 0; }

 private:
  float _time = 0;  // Seconds since the cooldown began.
};

}  // namespace smithereens
