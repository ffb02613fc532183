#pragma once

#include "core/flow/late_injection.h"
#include "engine/tween/tween.h"
#include "puppet/behaviours/balance_events.h"
#include "puppet/behaviours/puppet_animator.h"

namespace smithereens {

class ICameraService;
class IPuppetHitListener;
class LookAt;
class PuppetCommandExecution;
class UIHub;
class VirtualCamera;

// One way of striking back at the player.
class BaseAttack : public Component {
 public:
  // Performs the attack when played.
  virtual Tween Attack() = 0;

  // Puts right whatever an attack that was cut short has left behind.
  virtual void CleanUp() {}
};

// Throws something at the camera, which shakes while the HUD flashes.
class DefaultAttack final : public LateInjectable<BaseAttack> {
 public:
  void Construct(ICameraService& cameraService, UIHub& uiHub);
  void OnDestroy() override { CleanUp(); }

  Tween Attack() override;
  void CleanUp() override;

  Template thrownObject;
  Ref<SceneObject> startPosition;  // Holds the object until it is thrown.
  float throwDelay = 0;            // Seconds.
  float throwDuration = 0;         // Seconds.
  float throwPower = 1;            // The height of its arc.
  Vec3 cameraOffset{0, -0.5f, 0};
  Ref<PuppetAnimator> animator;
  AnimationState animation = AnimationState::Throw;

 private:
  void DestroyThrown();
  void SetStunned(bool stunned);

  ICameraService* _cameraService = nullptr;
  UIHub* _uiHub = nullptr;
  Ref<VirtualCamera> _followCamera;
  Ref<SceneObject> _throwInstance;
  bool _stunned = false;
};

// Attacks once the puppet has stood unhit for long enough. The count pauses while it is down.
class AttackComponent final : public LateInjectable<> {
 public:
  void Construct(IPuppetHitListener& hitListener, ICameraService& cameraService);
  void Start() override;
  void Update() override;

  // Ends the attack under way, if any, where it is.
  void Interrupt();

  Ref<BaseAttack> attack;
  Ref<PuppetCommandExecution> commands;
  Ref<LookAt> lookAt;
  Ref<LoseBalanceEvent> loseBalance;
  Ref<BalanceRestoreEvent> restoreBalance;
  float attackCooldown = 3.5f;  // Seconds.

 private:
  void BeginAttack();
  void EndAttack();

  IPuppetHitListener* _hitListener = nullptr;
  ICameraService* _cameraService = nullptr;
  Tween _attacking;
  float _time = 0;  // Until the next attack.
  bool _loseBalance = false;
};

}  // namespace smithereens
