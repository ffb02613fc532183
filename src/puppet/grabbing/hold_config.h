#pragma once

#include "core/config/config_node.h"

namespace smithereens {

struct HoldConfig {
  void Read(const ConfigNode& node) {
    node.ReadAtLeast("distanceFromCamera", distanceFromCamera, 1);
  }

  float DistanceFromCamera() const { return distanceFromCamera; }

  float distanceFromCamera = 10;  // The depth at which a dragging finger meets the world.
};

}  // namespace smithereens
