#pragma once

#include "engine/scene/component.h"
#include "puppet/behaviours/balance_events.h"

namespace smithereens {

class PuppetCommandExecution;

// Back on its feet, the puppet faces the player and then returns to its road.
class GetUp final : public Component {
 public:
  void Start() override;

  Ref<BalanceRestoreEvent> balanceRestore;
  Ref<PuppetCommandExecution> commandExecution;
};

}  // namespace smithereens
