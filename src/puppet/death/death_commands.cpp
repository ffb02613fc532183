/*
 * Carries out a death and a revival, each split into a command that changes the puppet's muscle
 * state and one that spawns an effect at its render root. The commands store only references, so
 * weapon, character and position are looked up afresh at each run.
 */
#include "puppet/death/death_commands.h"

#include "engine/ragdoll/muscle_controller.h"
#include "progression/characters/character_manager.h"
#include "progression/characters/characters_library.h"
#include "puppet/body/puppet_body.h"
#include "puppet/effects/fx_factory.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "services/analytics/game_analytics.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

void PuppetDeathCommand::Execute() {
  const WeaponId weapon = _weapons.Weapon().Id();
  _puppet.Master()->SetState(MuscleController::State::Dead);
  _analytics.SendDollEvent(weapon);
}

void PuppetDeathFxCommand::Execute() {
  _effects.Spawn(_library[_characters.Current()].deathFx, _puppet.RenderRoot()->Position());
}

void PuppetRestoreCommand::Execute() {
  _puppet.Master()->SetState(MuscleController::State::Alive);
  _puppet.PuppetBody()->ConnectPart(HumanBone::Head);
  _puppet.PuppetBody()->RestoreBody();
}

void PuppetRestoreFxCommand::Execute() {
  const Vec3 position = _puppet.RenderRoot()->Position();
  // Height is replaced by 0: a puppet at (2, 3, 1) gets its effect at (2, 0, 1).
  _effects.Spawn(FxId::Respawn, {position.x, 0, position.z});
}

}  // namespace smithereens
