/*
 * Runs the execution as one tween sequence: restrain the puppet, carry it to the block, drop the
 * blade, detach the head, then restore the puppet. Apply starts it and remembers the puppet in
 * _victim, which the later steps work on. Finish is the common exit, reached on completion, when
 * the current puppet changes, or when Update finds the victim gone or its health at zero.
 */
#include "weapons/deadly/guilotine.h"

#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "puppet/behaviours/counter_attack.h"
#include "puppet/body/puppet_body.h"
#include "puppet/commands/command_execution.h"
#include "puppet/death/death_commands.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {
namespace {

// Seconds.
constexpr float kPlacementTime = 1.5f;
constexpr float kSuspenseTime = 0.35f;
constexpr float kBladeTime = 0.9f;
constexpr float kDeadTime = 3;

// A restrained puppet neither balances, nor walks, nor strikes back.
void SetRestrained(PuppetRoot& puppet, bool restrained) {
  if (auto* counterAttack = puppet.Object().FindInChildren<AttackComponent>()) {
    counterAttack->Interrupt();
    counterAttack->SetEnabled(!restrained);
  }
  puppet.CommandExecution().Cancel();
  puppet.CommandExecution().SetEnabled(!restrained);
  puppet.Animator().SetState(AnimationState::Idle);

  using enum MuscleController::Mode;
  puppet.Master().SetBehavioursEnabled(!restrained);
  puppet.Master().SetMode(restrained ? Disabled : Active);
  // While kinematic, the root follows the moves of the placement tweens instead of forces and
  // gravity.
  puppet.PhysicRoot().RootRigidbody().SetKinematic(restrained);
}

}  // namespace

void Guilotine::Construct(PuppetDeathCommand& deathCommand, PuppetRestoreCommand& restoreCommand) {
  _deathCommand = &deathCommand;
  _restoreCommand = &restoreCommand;
}

void Guilotine::Start() {
  Listen(_puppetInfo->OnPuppetChanged, [this] {
    if (IsRunning()) Finish();
  });
}

void Guilotine::Update() {
  // A puppet knocked out on the block is revived by its knock-out window instead.
  if (IsRunning() && (!_victim || _puppetInfo->Health() == 0)) Finish();
  if (GetWorld().System<Input>().IsKeyHeld('G')) Apply();
}

void Guilotine::Apply() {
  // Update calls this repeatedly while the key is held, so a running sequence has to turn the
  // repeats away.
  if (IsRunning() || !_puppetInfo->PuppetExist() || _puppetInfo->Health() == 0) return;
  if (_puppetInfo->Master()->GetState() == MuscleController::State::Dead) return;

  // Kept apart from the current puppet, which may change midway: Finish must release the same
  // puppet that was restrained here.
  _victim = _puppetInfo->Root();
  SetRestrained(*_victim, true);
  view->PlayArrivalAnimation();
  // Counted from the start, the blade drops at 1.5 + 0.35 = 1.85 seconds, the head comes off at
  // 2.75 and the restore command runs at 5.75.
  _sequence = Sequence(*this)
                  .Append(Placement())
                  .Wait(kSuspenseTime)
                  .Call([this] { view->PlayBladeDownAnimation(); })
                  .Wait(kBladeTime)
                  .Call([this] { Behead(); })
                  .Wait(kDeadTime)
                  .Call([this] { _restoreCommand->Execute(); })
                  .OnComplete([this] { Finish(); });
}

Tween Guilotine::Placement() {
  const Vec3 position = puppetPosition->Position();
  const Quat rotation = puppetPosition->Rotation();
  const Sequence placement(*this);
  for (Rigidbody* body :
       {&_victim->RenderRoot().RootRigidbody(), &_victim->PhysicRoot().RootRigidbody()}) {
    // Both root bodies move and turn at the same time, so the rendered and the physical puppet
    // arrive together after 1.5 seconds.
    placement
        .Join(TweenTo(*body, &Rigidbody::Position, &Rigidbody::MovePosition, position,
                      kPlacementTime))
        .Join(TweenTo(*body, &Rigidbody::Rotation, &Rigidbody::MoveRotation, rotation,
                      kPlacementTime));
  }
  // The tweens drive just the two roots; once they arrive, the puppet's master is teleported to
  // the same pose.
  return placement.Call([=, this] { _victim->Master().Teleport(position, rotation, true); })
      .Link(*_victim);
}

void Guilotine::Behead() {
  _victim->Body().DisconnectPart(HumanBone::Head);
  _deathCommand->Execute();
}

void Guilotine::Finish() {
  // Killing the sequence first drops its remaining steps, so a beheading or a restore meant for
  // this puppet cannot run after its release.
  _sequence.Kill();
  view->PlayBladeUpAnimation();
  if (_victim) SetRestrained(*_victim, false);
  _victim = nullptr;
}

}  // namespace smithereens
