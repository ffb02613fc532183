#pragma once

#include "core/config/config_node.h"

namespace smithereens {

struct ExperienceConfig {
  void Read(const ConfigNode& node) { node.ReadAtLeast("levelExperience", levelExperience, 1); }

  int levelExperience = 0;  // From one player level to the next.
};

}  // namespace smithereens
