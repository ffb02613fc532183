#pragma once

#include "core/config/catalogue.h"
#include "progression/locations/location_id.h"

namespace smithereens {

// The name of each location's template under "levels/".
struct LevelsConfig : Catalogue<LocationId, std::string> {
  const OrderedMap<LocationId, std::string>& Levels() const { return configs; }
};

}  // namespace smithereens
