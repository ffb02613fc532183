#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "progression/money/game_resource_type.h"

namespace smithereens {

// What a level pays, and how that looks.
struct RewardConfig {
  GameResourceType resourceType = GameResourceType::Coins;
  int amount = 0;
  Sprite icon;
  Template flyResourceTemplate;  // One of the icons that fly to the wallet.
};

}  // namespace smithereens
