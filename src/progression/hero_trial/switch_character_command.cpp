/*
 * Swaps the player's character in view of the camera: the old body is drawn up out of sight, the
 * new one falls in limp, and then it wakes. Execute starts a sequence and returns at once; Drop
 * follows after 1 s and Wake 3 s later. Input stays off for those 4 s, so the sequence has to
 * reach Wake for the player to regain control.
 */
#include "progression/hero_trial/switch_character_command.h"

#include "engine/animation/virtual_camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "engine/tween/tweens.h"
#include "progression/characters/character_manager.h"
#include "progression/levels/level_info_provider.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/input/input_services.h"

namespace smithereens {
namespace {

// From the spawn point.
constexpr Vec3 kHoistOffset{0, 8, 0};
// With the spawn point at height 2, the old body is lifted to 10 and the new one falls from 7.
constexpr Vec3 kDropOffset{0, 5, 0};

// Seconds.
constexpr float kHoistTime = 1;
constexpr float kLimpTime = 3;

}  // namespace

void SwitchCharacterWithAnimationCommand::Execute(CharacterId id) {
  const PuppetSpawnPoint& spawnPoint = _levelInfo.Info().SpawnPoint();
  _input.Enable(false);
  _puppet.Master()->SetState(MuscleController::State::Dead);
  // The camera holds on the spawn point, or it would follow the body upwards.
  _cameras.Virtual().follow = spawnPoint.Transform();
  // Opened before the hoist and closed only in Wake, since both bodies pass through its place.
  spawnPoint.ceiling->SetActive(false);

  Rigidbody& hips = _puppet.PhysicRoot()->RootRigidbody();
  // A kinematic body follows MovePosition without gravity pulling it back.
  hips.SetKinematic(true);
  // Runs in physics steps because the hoist moves a rigid body.
  Sequence(_world, *this)
      .Append(TweenTo(hips, &Rigidbody::Position, &Rigidbody::MovePosition,
                      spawnPoint.Position() + kHoistOffset, kHoistTime))
      .Call([this, id] { Drop(id); })
      .Wait(kLimpTime)
      .Call([this] { Wake(); })
      .InPhysicsSteps();
}

void SwitchCharacterWithAnimationCommand::Drop(CharacterId id) {
  _characters.Apply(id);
  _levelInfo.Info().SpawnPoint().PlacePuppet(*_puppet.Root(), kDropOffset);
  // Set again after the change of character, so that the puppet falls limp.
  _puppet.Master()->SetState(MuscleController::State::Dead);
}

void SwitchCharacterWithAnimationCommand::Wake() {
  _levelInfo.Info().SpawnPoint().ceiling->SetActive(true);
  _puppet.Master()->SetState(MuscleController::State::Alive);
  // The body is looked up anew here, as the character has changed since Execute.
  _cameras.Virtual().follow = _puppet.PhysicRoot()->RootRigidbody().Object();
  _input.Enable(true);
}

}  // namespace smithereens
