#pragma once

#include "engine/base/owner.h"

namespace smithereens {

class ExtendedUserProfile;
class ICharacterManager;
class ILateInjector;
class ILevelInfoProvider;
class ILevelLoader;
class IWeaponService;
class RestartLevelCommand;
class SignalBus;

// Brings up the saved location's level with the saved character and weapon. The scene's bootstrap
// calls its steps, once every other service is listening.
class LevelController final : public Owner {
 public:
  LevelController(ILevelLoader& levelLoader, ILevelInfoProvider& levelInfo,
                  ILateInjector& lateInjector, SignalBus& signals, RestartLevelCommand& restart,
                  ExtendedUserProfile& profile, ICharacterManager& characters,
                  IWeaponService& weapons);

  // The level is up when this returns. A failure is logged, not thrown.
  void Initialize();
  void Dispose() { _restartSubscription.Reset(); }

  // A level is in play as soon as it is up, so neither has anything left to do.
  void StartLevel() {}
  void RunGameLogic() {}

 private:
  Task<> Preload();

  ILevelLoader& _levelLoader;
  ILevelInfoProvider& _levelInfo;
  ILateInjector& _lateInjector;
  SignalBus& _signals;
  RestartLevelCommand& _restart;
  ExtendedUserProfile& _profile;
  ICharacterManager& _characters;
  IWeaponService& _weapons;
  Subscription _restartSubscription;
};

}  // namespace smithereens
