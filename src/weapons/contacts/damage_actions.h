#pragma once

#include "puppet/damage/damage_event.h"
#include "weapons/contacts/triggered_action.h"

// Bases of the components that act when their weapon does damage, or the puppet is tapped.
namespace smithereens {

class IPuppetTapListener;

// Triggered by the DamageEvent on its own object.
class DamageAction : public TriggeredAction<Vec3> {
 public:
  void Validate() override;
  void Start() override;

  Ref<DamageEvent> damageEvent;
};

class DoAfterDamage : public DamageAction {
 protected:
  virtual void OnDamage(Vec3 position) = 0;

 private:
  void Act(Vec3 position) final { OnDamage(position); }
};

class DoAfterDamageWithCooldown : public WithCooldown<DamageAction> {
 protected:
  virtual void AfterDamageWithCooldown(Vec3 position) = 0;

 private:
  void Act(Vec3 position) final { AfterDamageWithCooldown(position); }
};

// Answers every damage, each after a wait of its own.
class DoAfterDamageWithDelay : public DoAfterDamage {
 public:
  float delay = 0;  // Seconds.

 private:
  void Trigger(Vec3 position) final { StartRoutine(ActLater(position)); }
  Task<> ActLater(Vec3 position);
};

// Acts on every tap that lands on the puppet. A subclass may have a `Construct` of its own.
class DoAfterPuppetTap : public Component {
 public:
  DoAfterPuppetTap() { InjectThrough<DoAfterPuppetTap>(); }

  void Construct(IPuppetTapListener& puppetTapListener) { _puppetTapListener = &puppetTapListener; }
  void Start() final;

 protected:
  virtual void PuppetTapListener(Vec3 worldTap) = 0;

 private:
  IPuppetTapListener* _puppetTapListener = nullptr;
};

}  // namespace smithereens
