/*
 * Times the actions that last as long as a contact, with counters that run down only when a
 * contact event arrives.
 */
#include "weapons/contacts/contact_actions.h"

#include "engine/scene/world.h"

namespace smithereens {

void DoWhileCollisionWithPeriod::Start() {
  DoWhileCollisionWithCooldown::Start();
  _period = period;
}

void DoWhileCollisionWithPeriod::Trigger(const Collision& collision) {
  if (!HasCooledDown()) return;
  if (_period > 0) {
    WhileCollisionWithCooldown(collision);
    _period -= DeltaTime();
  } else {
    // The step that finds the phase used up does not act; it starts the pause and refills the
    // phase.
    StartCooldown();
    _period = period;
  }
}

void RepeatWhileCollision::WhileCollision(const Collision&) {
  _time -= kFixedStep;
  if (!IsDue()) return;
  Repeat();
  _time = cooldown;
}

}  // namespace smithereens
