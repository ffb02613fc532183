#pragma once

#include "core/config/config_node.h"

namespace smithereens {

struct KOConfig {
  void Read(const ConfigNode& node) {
    node.ReadAtLeast("money", money, 0);
    node.ReadAtLeast("timesWithoutReward", timesWithoutReward, 0);
  }

  int money = 0;               // What a knock-out pays.
  int timesWithoutReward = 3;  // Knock-out windows before the doubling button first shows.
};

}  // namespace smithereens
