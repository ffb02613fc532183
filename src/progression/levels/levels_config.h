#pragma once

#include "core/config/catalogue.h"
#include "progression/locations/location_id.h"

namespace smithereens {

// The name of each location's template under "levels/".
struct LevelsConfig : Catalogue<LocationId, std::string> {
  // Every name must lead to a level template, or the game would start in an empty room.
  void Read(const ConfigNode& node) {
    Catalogue::Read(node);
    for (const auto& [id, name] : configs) node[KeyText(id)].RequireTemplate(PathOf(id));
  }

  const OrderedMap<LocationId, std::string>& Levels() const { return configs; }
  std::string PathOf(LocationId id) const { return "levels/" + configs.At(id); }
};

}  // namespace smithereens
