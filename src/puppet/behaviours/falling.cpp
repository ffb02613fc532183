#include "puppet/behaviours/falling.h"

#include "puppet/behaviours/counter_attack.h"
#include "puppet/commands/command_execution.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/contacts/observers.h"

namespace smithereens {

void GetUp::Start() {
  Listen(balanceRestore->OnInvoke, [this] {
    commandExecution->Cancel();
    Spawn(commandExecution->Execute({PuppetCommandType::LookAtTheCamera,
                                     PuppetCommandType::PlayIdleAnimation,
                                     PuppetCommandType::MoveToClosestPoint}));
  });
}

void LeaveRoadWhileDown::Start() {
  Listen(loseBalance->OnInvoke, [this] {
    commandExecution->Cancel();
    roadObserver->SetEnabled(false);
  });
  Listen(balanceRestore->OnInvoke, [this] { roadObserver->SetEnabled(true); });
}

void KeepStillWhileDead::Construct(IPuppetHealth& health, IPuppetDeathListener& deathListener) {
  _health = &health;
  _deathListener = &deathListener;
}

void KeepStillWhileDead::Start() {
  Listen(_deathListener->OnPuppetDeath, [this] { counterAttack->Interrupt(); });
  Listen(_health->OnHealthChange, [this](float health) { speech->SetActive(health > 0); });
}

}  // namespace smithereens
