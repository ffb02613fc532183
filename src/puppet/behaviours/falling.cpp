#include "puppet/behaviours/falling.h"

#include "engine/ragdoll/muscle_controller.h"
#include "puppet/behaviours/counter_attack.h"
#include "puppet/commands/command_execution.h"
#include "puppet/face/face_emotions.h"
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

void KeepStillWhileDead::Start() {
  Listen(_deathListener->OnPuppetDeath, [this] { counterAttack->Interrupt(); });
}

// The face wakes by itself when the body is restored.
void KeepStillWhileDead::Update() {
  const bool beheaded = master->IsDisconnected(master->MuscleIndex(HumanBone::Head));
  speech->SetActive(!beheaded && !_deathListener->IsDeath());
  if (!beheaded) return;
  face->eyes->IsDeath(true);
  face->mouth->IsDeath(true);
}

}  // namespace smithereens
