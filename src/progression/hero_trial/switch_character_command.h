#pragma once

#include "engine/base/owner.h"
#include "progression/characters/character_id.h"

namespace smithereens {

class ICameraService;
class ICharacterManager;
class IInputService;
class ILevelInfoProvider;
class IPuppetInfo;
class World;

// Hoists the puppet out of sight and drops another character in its place. The finger does nothing
// until the newcomer starts to get up.
class SwitchCharacterWithAnimationCommand final : public Owner {
 public:
  SwitchCharacterWithAnimationCommand(IPuppetInfo& puppet, ILevelInfoProvider& levelInfo,
                                      ICharacterManager& characters, ICameraService& cameras,
                                      IInputService& input, World& world)
      : _puppet(puppet),
        _levelInfo(levelInfo),
        _characters(characters),
        _cameras(cameras),
        _input(input),
        _world(world) {}

  void Execute(CharacterId id);

 private:
  void Drop(CharacterId id);
  void Wake();

  IPuppetInfo& _puppet;
  ILevelInfoProvider& _levelInfo;
  ICharacterManager& _characters;
  ICameraService& _cameras;
  IInputService& _input;
  World& _world;
};

}  // namespace smithereens
