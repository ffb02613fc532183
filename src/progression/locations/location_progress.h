#pragma once

#include <vector>

#include "engine/base/event.h"
#include "progression/locations/location_id.h"

namespace smithereens {

class ExtendedUserProfile;
class LocationData;
struct LocationsLibrary;

// The order in which hits earn the locations.
struct LocationOrderConfig {
  std::vector<LocationId> order;
};

// Earns the next locked location hit by hit.
class ILocationProgress {
 public:
  virtual ~ILocationProgress() = default;

  virtual bool HasLockedLocationInOrder() const = 0;

  // The first locked one of the order, and its progress in 0..1. Both throw when there is none.
  virtual LocationId NextLocation() const = 0;
  virtual float GetProgress() const = 0;

  // One hit's worth, if there is a location left to earn.
  virtual void AddProgress() = 0;

  Event<LocationId, float> OnProgressChange;  // The last step may pass 1.
  Event<LocationId> OnLocationProgressFull;   // In place of the location manager's OnUnlock.
};

class LocationProgress final : public ILocationProgress {
 public:
  LocationProgress(ExtendedUserProfile& profile, const LocationsLibrary& library,
                   const LocationOrderConfig& config);

  bool HasLockedLocationInOrder() const override { return FindNext() != nullptr; }
  LocationId NextLocation() const override;
  float GetProgress() const override;
  void AddProgress() override;

 private:
  const LocationId* FindNext() const;

  LocationData& _data;
  const LocationsLibrary& _library;
  const LocationOrderConfig& _config;
};

}  // namespace smithereens
