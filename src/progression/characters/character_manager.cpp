/*
 * Passes character choices on to the saved data and announces them through events. The data is
 * changed before each event is raised, so listeners that read it back see the new state.
 */
#include "progression/characters/character_manager.h"

#include "core/profile/extended_user_profile.h"
#include "progression/characters/character_data.h"
#include "progression/levels/level_info_provider.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {

CharacterManager::CharacterManager(ExtendedUserProfile& profile, IPuppetFactory& puppets,
                                   ILevelInfoProvider& levelInfo)
    : _data(profile.CharacterData()), _puppets(puppets), _levelInfo(levelInfo) {}

CharacterId CharacterManager::Current() const { return _data.Current(); }

void CharacterManager::Apply(CharacterId id) {
  // OnSelect is raised in here, before the new puppet exists; listeners that need the puppet on
  // its spawn point have to use OnApply.
  Select(id);
  PuppetRoot& puppet = _puppets.Create(id);
  _levelInfo.Info().SpawnPoint().PlacePuppet(puppet);
  OnApply(id);
}

void CharacterManager::Select(CharacterId id) {
  _data.Select(id);
  OnSelect(id);
}

void CharacterManager::Unlock(CharacterId id) {
  _data.Unlock(id);
  OnUnlock(id);
}

bool CharacterManager::IsUnlocked(CharacterId id) const { return _data.IsUnlock(id); }

bool CharacterManager::IsAllUnlock() const { return _data.IsAllUnlocked(); }

}  // namespace smithereens
