/*
 * Loads the level of the saved location and puts the saved character and weapon into it.
 * Initialize first subscribes to the restart signal and then spawns Preload, which does the
 * loading. Preload's steps build on each other: the level is injected, then published through the
 * info provider, and only then are the character and the weapon applied.
 */
#include "progression/levels/level_controller.h"

#include "core/flow/late_injection.h"
#include "core/flow/level_commands.h"
#include "core/flow/level_loader.h"
#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "engine/inject/signal_bus.h"
#include "progression/characters/character_manager.h"
#include "progression/levels/level_info_provider.h"
#include "progression/locations/location_data.h"
#include "weapons/catalogue/weapon_data.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

LevelController::LevelController(ILevelLoader& levelLoader, ILevelInfoProvider& levelInfo,
                                 ILateInjector& lateInjector, SignalBus& signals,
                                 RestartLevelCommand& restart, ExtendedUserProfile& profile,
                                 ICharacterManager& characters, IWeaponService& weapons)
    : _levelLoader(levelLoader),
      _levelInfo(levelInfo),
      _lateInjector(lateInjector),
      _signals(signals),
      _restart(restart),
      _profile(profile),
      _characters(characters),
      _weapons(weapons) {}

void LevelController::Initialize() {
  // Held as a member because Dispose resets it to end the subscription.
  _restartSubscription = _signals.On<RestartLevelSignal>().Subscribe(
      [this](const RestartLevelSignal&) { _restart.Execute(); });
  Spawn(Preload());
}

Task<> LevelController::Preload() {
  const Ref<GameLevel> level =
      co_await _levelLoader.Load(_profile.LocationlData().CurrentLocation());
  // The level's components get their services before anyone can reach them through the info
  // provider.
  _lateInjector.Inject(level->Object());
  // Must precede the character and the weapon, since asking for the level's info throws until it
  // is set.
  _levelInfo.SetInfo(level);

  // Read before the character is applied, so a change to the stored weapon during Apply would not
  // affect the choice restored here.
  const WeaponId weapon = _profile.WeaponData().Current();
  _characters.Apply(_characters.Current());

  // A drawing does not outlive its scene.
  _weapons.Select(weapon == WeaponId::DrawWeapon ? WeaponId::Tap : weapon);
}

}  // namespace smithereens
