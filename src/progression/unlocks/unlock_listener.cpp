/*
 * Gathers the unlock events of weapons, characters and locations into one listener. Each unlock
 * passes through Relay, which repeats it on the matching event, raises the general one and marks
 * the profile. Nothing is relayed until Initialize has subscribed.
 */
#include "progression/unlocks/unlock_listener.h"

#include "core/profile/extended_user_profile.h"
#include "core/session/common_data.h"
#include "progression/characters/character_manager.h"
#include "progression/locations/location_manager.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

template <class Id>
void UnlockListener::Relay(Event<Id>& source, Event<Id>& specific) {
  Listen(source, [this, &specific](Id id) {
    // The order matters to handlers: those of the specific event run first, then those of the
    // general one, and both run before the profile flag is set.
    specific(id);
    OnUnlockSome();
    _profile.CommonData().SetAtLeastOneItemWasUnlock(true);
  });
}

void UnlockListener::Initialize() {
  Relay(_weapons.OnWeaponUnlock, OnUnlockWeapon);
  Relay(_characters.OnUnlock, OnUnlockCharacter);
  Relay(_locations.OnUnlock, OnUnlockLocation);
}

bool UnlockListener::IsAllUnlocked() const {
  // Stops at the first kind that still has something locked.
  return IsAllWeaponsUnlocked() && IsAllCharactersUnlocked() && IsAllLocationsUnlocked();
}

bool UnlockListener::IsAllWeaponsUnlocked() const { return _weapons.IsAllUnlocked(); }

bool UnlockListener::IsAllCharactersUnlocked() const { return _characters.IsAllUnlock(); }

bool UnlockListener::IsAllLocationsUnlocked() const { return _locations.IsAllUnlock(); }

}  // namespace smithereens
