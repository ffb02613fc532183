#pragma once

#include <vector>

#include "core/config/config_node.h"
#include "progression/characters/character_id.h"

namespace smithereens {

// When a locked character is lent to the player, and for how long.
struct CharacterPromotionConfig {
  void Read(const ConfigNode& node) {
    node.ReadAtLeast("promotionCooldown", promotionCooldown, 0);
    node.ReadAtLeast("deadCountForPromotion", deadCountForPromotion, 0);
    node.ReadAtLeast("hitCountForBuyOffer", hitCountForBuyOffer, 0);
    node.Read("promotionOrder", promotionOrder);
  }

  float promotionCooldown = 0;    // Seconds of play between trials.
  int deadCountForPromotion = 0;  // Deaths between trials.
  int hitCountForBuyOffer = 0;    // Hits that a trial lasts.
  std::vector<CharacterId> promotionOrder;
};

}  // namespace smithereens
