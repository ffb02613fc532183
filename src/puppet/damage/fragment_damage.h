#pragma once

#include "puppet/damage/damage_rules.h"
#include "weapons/contacts/contact_actions.h"

// The components through which a trigger volume damages the very fragments that it touches.
namespace smithereens {

class BodyFragment;

// What one contact does to a fragment.
struct FragmentDamage {
  // Fires the event with the fragment's position, unless its segment refused the damage.
  bool DamageFragment(const Collider& other) const;

  // The two halves of that: the fragment damaged, or null; and the event.
  BodyFragment* TryDamageFragment(const Collider& other) const;
  void ReportDamage(const BodyFragment& fragment) const;

  Ref<DamageEvent> damageEvent;
};

template <class Action>
using DamagesFragment = WithDamageEvent<Action, FragmentDamage>;

class DamageFragmentAfterTriggerEnterWithCooldown final
    : public DamagesFragment<DoAfterTriggerEnterWithCooldown> {
  void AfterTriggerEnterWithCooldown(Collider& other) final { DamageFragment(other); }
};

class DamageFragmentAfterTriggerEnterWithPeriod final
    : public WithDamagePhases<DamagesFragment<DoAfterTriggerEnter>> {
  void AfterTriggerEnter(Collider& other) final { DamageFragment(other); }
};

class DamageFragmentWhileTriggerStay final : public DamagesFragment<DoWhileTriggerStay> {
  void WhileTriggerStay(Collider& other) final { DamageFragment(other); }
};

// Damages `count` fragments, pauses, and starts over. Without a pause it stops for good.
class DamageFragmentsWithCounter final : public DamagesFragment<DoWhileTriggerStay> {
 public:
  void Update() override;

  bool CanDamage() const { return _damageCount < count; }
  bool IsCooldown() const { return _cooldownTime > 0; }

  int count = 1;
  float cooldownPeriod = 0;  // Seconds.

 private:
  void WhileTriggerStay(Collider& other) final;

  int _damageCount = 0;
  float _cooldownTime = 0;
};

}  // namespace smithereens
