#pragma once

#include "engine/base/event.h"
#include "progression/characters/character_id.h"

namespace smithereens {

class CharacterData;
class ExtendedUserProfile;
class ILevelInfoProvider;
class IPuppetFactory;

// Which characters the player has, and which one the puppet wears.
class ICharacterManager {
 public:
  virtual ~ICharacterManager() = default;

  virtual CharacterId Current() const = 0;

  // Selects the character and puts a new puppet of it on the spawn point.
  virtual void Apply(CharacterId id) = 0;

  // Only stores the choice, and takes a locked character too.
  virtual void Select(CharacterId id) = 0;
  virtual void Unlock(CharacterId id) = 0;
  virtual bool IsUnlocked(CharacterId id) const = 0;
  virtual bool IsAllUnlock() const = 0;

  Event<CharacterId> OnUnlock;  // Also for one that was owned already.
  Event<CharacterId> OnSelect;
  Event<CharacterId> OnApply;
};

class CharacterManager final : public ICharacterManager {
 public:
  CharacterManager(ExtendedUserProfile& profile, IPuppetFactory& puppets,
                   ILevelInfoProvider& levelInfo);

  CharacterId Current() const override;
  void Apply(CharacterId id) override;
  void Select(CharacterId id) override;
  void Unlock(CharacterId id) override;
  bool IsUnlocked(CharacterId id) const override;
  bool IsAllUnlock() const override;

 private:
  CharacterData& _data;
  IPuppetFactory& _puppets;
  ILevelInfoProvider& _levelInfo;
};

}  // namespace smithereens
