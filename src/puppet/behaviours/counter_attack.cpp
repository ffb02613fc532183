/*
 * Counts down a cooldown while the puppet is in balance and not attacking, then plays an attack
 * during which its other commands are disabled. AttackComponent owns the timing and the running
 * tween; DefaultAttack builds the inner one, in which an object is thrown at the camera and the
 * camera is shaken. A hit on the puppet starts the count again. Whether it completes or is
 * interrupted, an attack ends in EndAttack, which enables the commands and sends the puppet to the
 * closest point.
 */
#include "puppet/behaviours/counter_attack.h"

#include <utility>

#include "engine/animation/virtual_camera.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "puppet/behaviours/movement.h"
#include "puppet/commands/command_execution.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/hud/ui_hub.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/effects/hit_listener.h"

namespace smithereens {
namespace {

// Seconds.
constexpr float kTurnTime = 0.5f;
constexpr float kShakeTime = 0.25f;
constexpr float kStunTime = 1;

constexpr float kShakeStrength = 3;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90;

}  // namespace

void DefaultAttack::Construct(ICameraService& cameraService, UIHub& uiHub) {
  _uiHub = &uiHub;
  _cameraService = &cameraService;
  _followCamera = cameraService.Virtual();
}

Tween DefaultAttack::Attack() {
  SceneObject& thrown = GetWorld().Instantiate(thrownObject, nullptr, startPosition.Get());
  thrown.SetLocalPosition({});
  thrown.SetLocalRotation(startPosition->LocalRotation());
  _throwInstance = thrown;

  SceneObject& camera = _cameraService->Main().Object();
  // The goal is fixed here, when the tween is built, so later movement of the camera is not
  // followed.
  const Tween flight =
      JumpTo(thrown, camera.Position() + cameraOffset, throwPower, throwDuration).OnStart([this] {
        _throwInstance->SetParent(nullptr);
      });
  // With a delay of 0.4 and a flight of 0.6 seconds, the stun begins at 1.0 and ends at 2.25,
  // after 0.25 of shaking and 1 of waiting.
  return Sequence(*this)
      .Call([this] { animator->SetState(animation); })
      .Wait(throwDelay)
      .Append(flight)
      .Call([this] { DestroyThrown(); })
      .Call([this] { SetStunned(true); })
      .Append(ShakePosition(camera, kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness))
      .Wait(kStunTime)
      .Call([this] { SetStunned(false); });
}

void DefaultAttack::CleanUp() {
  DestroyThrown();
  SetStunned(false);
}

void DefaultAttack::DestroyThrown() {
  if (_throwInstance) _throwInstance->Destroy();
}

void DefaultAttack::SetStunned(bool stunned) {
  // The exchange returns the previous state, so a repeated call ends here and CleanUp leaves the
  // camera and the HUD alone when no stun is on.
  if (stunned == std::exchange(_stunned, stunned)) return;
  if (_followCamera) _followCamera->SetEnabled(!stunned);
  if (GameWindowMediator* hud = _uiHub->Game()) {
    stunned ? hud->ShowDamageIndicator() : hud->HideDamageIndicator();
  }
}

void AttackComponent::Construct(IPuppetHitListener& hitListener, ICameraService& cameraService) {
  _hitListener = &hitListener;
  _cameraService = &cameraService;
}

void AttackComponent::Start() {
  Listen(loseBalance->OnInvoke, [this] { _loseBalance = true; });
  Listen(restoreBalance->OnInvoke, [this] { _loseBalance = false; });
  Listen(_hitListener->OnPuppetHit, [this](int) { _time = attackCooldown; });
  _time = attackCooldown;
}

void AttackComponent::Update() {
  // Losing balance only pauses the count; an attack already playing goes on until it completes or
  // Interrupt is called.
  if (_attacking.IsActive() || _loseBalance) return;
  if (_time > 0) {
    _time -= DeltaTime();
  } else {
    BeginAttack();
  }
}

void AttackComponent::Interrupt() {
  if (!_attacking.IsActive()) return;
  // Killed first, so that no later step of the sequence runs after the clean-up.
  _attacking.Kill();
  lookAt->Stop();
  attack->CleanUp();
  EndAttack();
}

void AttackComponent::BeginAttack() {
  commands->Cancel();
  commands->SetEnabled(false);
  _time = attackCooldown;
  lookAt->Look(_cameraService->Main().Object().Position(), kTurnTime);
  _attacking = Sequence(*this).Append(attack->Attack()).OnComplete([this] { EndAttack(); });
}

void AttackComponent::EndAttack() {
  commands->SetEnabled(true);
  Spawn(commands->Execute(PuppetCommandType::MoveToClosestPoint));
}

}  // namespace smithereens
