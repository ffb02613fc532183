/*
 * Turns hits into progress towards the first locked location of the configured order, and opens it
 * when the progress is full.
 */
#include "progression/locations/location_progress.h"

#include "core/profile/extended_user_profile.h"
#include "engine/base/error.h"
#include "progression/locations/location_data.h"
#include "progression/locations/locations_library.h"

namespace smithereens {

LocationProgress::LocationProgress(ExtendedUserProfile& profile, const LocationsLibrary& library,
                                   const LocationOrderConfig& config)
    : _data(profile.LocationlData()), _library(library), _config(config) {}

// The pointer leads into the config's order, and null means that every location there is open.
const LocationId* LocationProgress::FindNext() const {
  for (const LocationId& id : _config.order) {
    if (!_data.IsUnlocked(id)) return &id;
  }
  return nullptr;
}

LocationId LocationProgress::NextLocation() const {
  const LocationId* next = FindNext();
  if (!next) throw Error("No location of the order is locked");
  return *next;
}

float LocationProgress::GetProgress() const { return _data.GetLocationProgress(NextLocation()); }

void LocationProgress::AddProgress() {
  if (!HasLockedLocationInOrder()) return;
  // Kept for the whole step, since after the unlock NextLocation would name another location or
  // throw.
  const LocationId next = NextLocation();
  const float progress = _data.GetLocationProgress(next) + _library[next].progressPerHit;
  _data.SetLocationProgress(next, progress);
  // Listeners get the unclamped sum: 0.9 plus a step of 0.3 is stored as 1 but reported as 1.2.
  OnProgressChange(next, progress);
  if (progress < 1) return;
  _data.UnlockLocation(next);
  OnLocationProgressFull(next);
}

}  // namespace smithereens
