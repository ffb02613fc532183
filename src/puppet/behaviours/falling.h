#pragma once

#include "core/flow/late_injection.h"
#include "puppet/behaviours/balance_events.h"

namespace smithereens {

class AttackComponent;
class FaceEmotions;
class IPuppetDeathListener;
class MuscleController;
class PuppetCommandExecution;
class TriggerObserver;

// Back on its feet, the puppet faces the player and then returns to its road.
class GetUp final : public Component {
 public:
  void Start() override;

  Ref<BalanceRestoreEvent> balanceRestore;
  Ref<PuppetCommandExecution> commandExecution;
};

// Off its feet, the puppet neither walks nor heeds the road's logic points.
class LeaveRoadWhileDown final : public Component {
 public:
  void Start() override;

  Ref<LoseBalanceEvent> loseBalance;
  Ref<BalanceRestoreEvent> balanceRestore;
  Ref<PuppetCommandExecution> commandExecution;
  Ref<TriggerObserver> roadObserver;
};

// A corpse drops what it was throwing and says nothing. A severed head is out too, whatever the
// health.
class KeepStillWhileDead final : public LateInjectable<> {
 public:
  void Construct(IPuppetDeathListener& deathListener) { _deathListener = &deathListener; }
  void Start() override;
  void Update() override;

  Ref<MuscleController> master;
  Ref<FaceEmotions> face;
  Ref<AttackComponent> counterAttack;
  Ref<SceneObject> speech;  // Holds the bubble and its speakers.

 private:
  IPuppetDeathListener* _deathListener = nullptr;
};

}  // namespace smithereens
