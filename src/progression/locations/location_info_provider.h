/*
 * Looks up a location's display data in the library, behind an interface that spares its users the
 * library itself.
 */
#pragma once

#include "progression/locations/locations_library.h"

namespace smithereens {

// A location's name and picture.
class ILocationInfoProvider {
 public:
  virtual ~ILocationInfoProvider() = default;
  virtual const LocationConfig& GetInfo(LocationId id) const = 0;
};

class LocationInfoProvider final : public ILocationInfoProvider {
 public:
  explicit LocationInfoProvider(const LocationsLibrary& library) : _library(library) {}

  const LocationConfig& GetInfo(LocationId id) const override { return _library[id]; }

 private:
  // Only referred to, so the library must outlive this provider.
  const LocationsLibrary& _library;
};

}  // namespace smithereens
