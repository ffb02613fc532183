/*
 * Applies location choices and unlocks to the saved data, restarting the level on a change and
 * announcing each unlock.
 */
#include "progression/locations/location_manager.h"

#include "core/flow/level_commands.h"
#include "core/profile/extended_user_profile.h"
#include "progression/locations/location_data.h"

namespace smithereens {

LocationManager::LocationManager(ExtendedUserProfile& profile, RestartLevelCommand& restart)
    : _data(profile.LocationlData()), _restart(restart) {}

LocationId LocationManager::CurrentLocation() const { return _data.CurrentLocation(); }

void LocationManager::Select(LocationId id) {
  if (!IsUnlocked(id) || id == CurrentLocation()) return;
  // Must be stored before the restart, because the level controller loads whatever location the
  // profile names.
  _data.SetCurrentLocation(id);
  _restart.Execute();
}

void LocationManager::Unlock(LocationId id) {
  _data.UnlockLocation(id);
  // Raised after the data has changed, so a listener that asks IsUnlocked gets true.
  OnUnlock(id);
}

bool LocationManager::IsUnlocked(LocationId id) const { return _data.IsUnlocked(id); }

bool LocationManager::IsAllUnlock() const { return _data.IsAllUnlocked(); }

}  // namespace smithereens
