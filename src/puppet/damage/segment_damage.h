#pragma once

#include "puppet/damage/damage_rules.h"
#include "weapons/contacts/contact_actions.h"

// The components through which a solid weapon damages the body segment that it strikes.
namespace smithereens {

// What one contact does to a segment.
struct SegmentDamage {
  // Fires the event once, with the position of the first fragment damaged, if any was.
  void DamageSegment(const Collision& collision) const;

  Ref<DamageEvent> damageEvent;
  int fragmentsCount = 1;  // Damage passes.
  bool resetFragmentsCooldown = false;
  bool damageClosest = true;  // Otherwise random fragments.
};

template <class Action>
using DamagesSegment = WithDamageEvent<Action, SegmentDamage>;

class DamageSegmentAfterCollision : public DamagesSegment<DoAfterCollision> {
  void AfterCollision(const Collision& collision) final { DamageSegment(collision); }
};

class DamageSegmentAfterCollisionWithCooldown final
    : public DamagesSegment<DoAfterCollisionWithCooldown> {
  void AfterCollisionWithCooldown(const Collision& collision) final { DamageSegment(collision); }
};

class DamageSegmentAfterCollisionWithPeriod final
    : public WithDamagePhases<DamageSegmentAfterCollision> {};

class DamageSegmentWhileCollision final : public DamagesSegment<DoWhileCollision> {
  void WhileCollision(const Collision& collision) final { DamageSegment(collision); }
};

class DamageSegmentWhileCollisionWithCooldown final
    : public DamagesSegment<DoWhileCollisionWithCooldown> {
  void WhileCollisionWithCooldown(const Collision& collision) final { DamageSegment(collision); }
};

class DamageSegmentWhileCollisionWithPeriod final
    : public DamagesSegment<DoWhileCollisionWithPeriod> {
  void WhileCollisionWithCooldown(const Collision& collision) final { DamageSegment(collision); }
};

}  // namespace smithereens
