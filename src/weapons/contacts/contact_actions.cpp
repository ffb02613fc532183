#include "weapons/contacts/contact_actions.h"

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
    StartCooldown();
    _period = period;
  }
}

}  // namespace smithereens
