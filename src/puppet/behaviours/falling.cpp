/*
 * When balance is restored, cancels the running commands before it spawns the new ones, so that
 * the two do not compete for the puppet.
 */
#include "puppet/behaviours/falling.h"

#include "puppet/commands/command_execution.h"

namespace smithereens {

void GetUp::Start() {
  Listen(balanceRestore->OnInvoke, [this] {
    commandExecution->Cancel();
    Spawn(commandExecution->Execute({PuppetCommandType::LookAtTheCamera,
                                     PuppetCommandType::PlayIdleAnimation,
                                     PuppetCommandType::MoveToClosestPoint}));
  });
}

}  // namespace smithereens
