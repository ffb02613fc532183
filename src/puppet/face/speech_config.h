#pragma once

#include "core/config/config_node.h"

namespace smithereens {

// What the puppet says when left alone and when hit. A cooldown is the seconds before a line shows,
// a timeout the seconds it stays.
struct SpeechConfig {
  void Read(const ConfigNode& node) {
    node.Read("idleReplicas", idleReplicas);
    node.ReadAtLeast("idleCooldown", idleCooldown, 0);
    node.ReadAtLeast("idleTimeout", idleTimeout, 0);
    node.Read("activeReplicas", activeReplicas);
    node.ReadAtLeast("activeCooldown", activeCooldown, 0);
    node.ReadAtLeast("activeTimeout", activeTimeout, 0);
  }

  const std::vector<std::string>& IdleReplicas() const { return idleReplicas; }
  float IdleCooldown() const { return idleCooldown; }
  float IdleTimeout() const { return idleTimeout; }
  const std::vector<std::string>& ActiveReplicas() const { return activeReplicas; }
  float ActiveCooldown() const { return activeCooldown; }
  float ActiveTimeout() const { return activeTimeout; }

  std::vector<std::string> idleReplicas;
  float idleCooldown = 0;
  float idleTimeout = 0;
  std::vector<std::string> activeReplicas;
  float activeCooldown = 0;
  float activeTimeout = 0;
};

}  // namespace smithereens
