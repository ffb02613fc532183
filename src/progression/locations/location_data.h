/*
 * Keeps the player's location, the number of moves, and an open flag and a progress value for each
 * location. InitDefaultData prepares a new profile, Describe ties the members to their saved keys,
 * and the rest are plain reads and writes. Unlocking and progress are independent here: filling
 * the progress does not open a location, so the caller must do both.
 */
#pragma once

#include "core/helpers/saturate.h"
#include "core/saves/saveable.h"
#include "engine/base/math.h"
#include "progression/locations/location_id.h"

namespace smithereens {

// Where the player is, and which locations are open.
class LocationData final : public SaveableBase {
 public:
  std::string_view SavedType() const override { return "Game.Levels.LocationData, Smithereens"; }

  void InitDefaultData(const Clock&) override {
    _open = OrderedMap<LocationId, bool>::Filled(false);
    _progress = OrderedMap<LocationId, float>::Filled(0);
    // The basement is where a new player starts, so it is open and complete from the beginning.
    UnlockLocation(LocationId::Basement);
    SetLocationProgress(LocationId::Basement, 1);
  }

  void Describe(Archive& archive) override {
    // The keys are part of the save format. Renaming one would cut off the values already stored
    // under it.
    archive.Member("current_location_id", _current);
    archive.Member("location_number", _number);
    archive.Member("location_open_state", _open);
    archive.Member("location_open_progress", _progress);
  }

  LocationId CurrentLocation() const { return _current; }

  // One more than the changes of location so far.
  int LocationNumber() const { return _number; }

  void SetCurrentLocation(LocationId id) {
    _current = id;
    // Counts a repeat of the current location too. LocationManager::Select filters those out
    // beforehand.
    CountUp(_number);
  }

  bool IsUnlocked(LocationId id) const { return _open.At(id); }
  bool IsAllUnlocked() const { return _open.CountOf(false) == 0; }
  void UnlockLocation(LocationId id) { _open[id] = true; }

  // Towards its unlock, 0..1.
  float GetLocationProgress(LocationId id) const { return _progress.At(id); }
  // A step past the end is cut back: 1.2 is stored as 1.
  void SetLocationProgress(LocationId id, float progress) { _progress[id] = Clamp01(progress); }

 private:
  LocationId _current = LocationId::Basement;
  int _number = 1;
  OrderedMap<LocationId, bool> _open;
  OrderedMap<LocationId, float> _progress;
};

}  // namespace smithereens
