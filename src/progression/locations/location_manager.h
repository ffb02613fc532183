#pragma once

#include "engine/base/event.h"
#include "progression/locations/location_id.h"

namespace smithereens {

class ExtendedUserProfile;
class LocationData;
class RestartLevelCommand;

// Which locations are open, and which one is being played.
class ILocationManager {
 public:
  virtual ~ILocationManager() = default;

  virtual LocationId CurrentLocation() const = 0;

  // Reloads the scene at that location. Does nothing for a locked one or the current one.
  virtual void Select(LocationId id) = 0;
  virtual void Unlock(LocationId id) = 0;
  virtual bool IsUnlocked(LocationId id) const = 0;
  virtual bool IsAllUnlock() const = 0;

  Event<LocationId> OnUnlock;  // Also for one that was open already.
};

class LocationManager final : public ILocationManager {
 public:
  LocationManager(ExtendedUserProfile& profile, RestartLevelCommand& restart);

  LocationId CurrentLocation() const override;
  void Select(LocationId id) override;
  void Unlock(LocationId id) override;
  bool IsUnlocked(LocationId id) const override;
  bool IsAllUnlock() const override;

 private:
  LocationData& _data;
  RestartLevelCommand& _restart;
};

}  // namespace smithereens
