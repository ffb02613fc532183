/*
 * Lets a finger pick up a part of the puppet and drag it within the level's borders.
 * PuppetHoldListener turns input into start and end events, which PuppetHoldDisplacement uses to
 * take hold of a body, move it in physics steps and release it. The start event also replaces
 * running commands with the idle animation. RotateToInputDirection works apart from these and
 * turns its own object by the direction of a hold.
 */
#include "puppet/grabbing/puppet_hold.h"

#include <utility>

#include "core/helpers/layers.h"
#include "engine/ragdoll/muscle_controller.h"
#include "progression/levels/level_info_provider.h"
#include "puppet/commands/command_execution.h"
#include "puppet/grabbing/hold_restriction.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/input/gestures.h"
#include "weapons/input/input_services.h"

namespace smithereens {

void PuppetHoldListener::Construct(IInputHoldService& holdService, IRaycastService& raycastService,
                                   IPuppetHoldRestriction& holdRestriction) {
  _holdService = &holdService;
  _raycastService = &raycastService;
  _holdRestriction = &holdRestriction;
}

void PuppetHoldListener::Start() {
  Listen(_holdService->OnStartHold, [this](Vec2 finger) { TryGrab(finger); });
  Listen(_holdService->OnEndHold, [this](Vec2) { LetGo(); });
  // The event says only that the answer may have changed, so a hold ends even if grabbing is still
  // allowed.
  Listen(_holdRestriction->OnRestrictionChange, [this] { LetGo(); });
}

void PuppetHoldListener::TryGrab(Vec2 finger) {
  if (_holding || _holdRestriction->IsRestricted()) return;
  const auto hit =
      _raycastService->RaycastFromScreen(finger, raycastDistance, LayerMaskUtility::PuppetBody());
  if (!hit || !hit->rigidbody) return;
  // Set before the event, so that a listener which causes LetGo during it still gets the matching
  // end.
  _holding = true;
  OnStartHold(*hit->rigidbody);
}

void PuppetHoldListener::LetGo() {
  // Clears the flag before raising the event, so each start has at most one end and a call without
  // a hold does nothing.
  if (std::exchange(_holding, false)) OnEndHold();
}

void PuppetHoldDisplacement::Construct(WorldInput& worldInput, ILevelInfoProvider& levelBorder,
                                       IPuppetInfo& puppetInfo) {
  _worldInput = &worldInput;
  _level = &levelBorder;
  _puppetInfo = &puppetInfo;
}

void PuppetHoldDisplacement::Start() {
  Listen(holdListener->OnStartHold, [this](Rigidbody& body) { PickUp(body); });
  Listen(holdListener->OnEndHold, [this] { Drop(); });
}

void PuppetHoldDisplacement::FixedUpdate() {
  if (!_holdingRigidbody) return;
  const LevelBorder& border = _level->Info().Border();
  Vec3 target = _worldInput->InputPosition3D();
  // The target is clamped, not the body: with XMax at 5, a finger at 8 pulls towards 5. Depth is
  // left as the input gives it.
  target.x = glm::clamp(target.x, border.XMin(), border.XMax());
  target.y = glm::clamp(target.y, border.YMin(), border.YMax());
  // Covers a share of the remaining distance in each physics step. With moveLerp at 0.5, a body at
  // 0 heading for 4 goes to 2, then 3. Clamping the share to 1 prevents overshooting.
  _holdingRigidbody->MovePosition(Lerp(_holdingRigidbody->Position(), target, Clamp01(moveLerp)));
}

void PuppetHoldDisplacement::PickUp(Rigidbody& body) {
  // The muscles go limp so that they do not pull against the drag.
  _puppetInfo->Master()->SetState(MuscleController::State::Dead);
  _holdingRigidbody = body;
  // While kinematic, the body ignores forces and gravity and follows MovePosition alone.
  body.SetKinematic(true);
}

void PuppetHoldDisplacement::Drop() {
  using enum MuscleController::State;
  if (auto* master = _puppetInfo->Master()) {
    // Health may have run out during the hold, so it is read again here; a dead puppet must not be
    // set to Alive by being dropped.
    master->SetState(_puppetInfo->Health() > 0 ? Alive : Dead);
  }
  if (_holdingRigidbody) _holdingRigidbody->SetKinematic(false);
  _holdingRigidbody = nullptr;
}

void CancelCommandsExecutionWhileHold::Start() {
  Listen(holdListener->OnStartHold, [this](Rigidbody&) {
    // Cancelled first, or the idle animation started next would be cancelled too.
    execution->Cancel();
    Spawn(execution->Execute(PuppetCommandType::PlayIdleAnimation));
  });
}

void RotateToInputDirection::Start() {
  Listen(_input->OnHoldWithDirection, [this](Vec2 direction) { Roll(direction); });
}

void RotateToInputDirection::Roll(Vec2 direction) {
  const Quat current = Object().Rotation();
  // Both axes add up, so (0.5, 0.25) turns by 0.75 and (0.5, -0.5) not at all, before scaling by
  // frame time and speed.
  const Quat turn = AngleAxis((direction.x + direction.y) * DeltaTime() * speed, kForward);
  Object().SetRotation(LerpRotation(current, current * turn, lerpValue));
}

}  // namespace smithereens
