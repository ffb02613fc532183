/*
 * Reads each location's name, picture and progress per hit from the config into a catalogue keyed
 * by location.
 */
#pragma once

#include "core/config/catalogue.h"
#include "engine/render/texture.h"
#include "progression/locations/location_id.h"

namespace smithereens {

struct LocationConfig {
  void Read(const ConfigNode& node) {
    node.Read("name", name);
    node.Read("locationPicture", locationPicture);
    // Nothing below 0 is accepted, as a negative share would make hits take progress away. At 0,
    // hits earn nothing.
    node.ReadAtLeast("progressPerHit", progressPerHit, 0);
  }

  const std::string& Name() const { return name; }
  const Sprite& LocationPicture() const { return locationPicture; }

  std::string name;
  Sprite locationPicture;
  float progressPerHit = 0.01f;  // The share of its unlock that one hit earns.
};

struct LocationsLibrary : Catalogue<LocationId, LocationConfig> {};

}  // namespace smithereens
