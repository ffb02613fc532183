#pragma once

#include <memory>

namespace smithereens {

class SceneObject;
struct RewardConfig;

// The windows that hand over a location or a character.
void BuildGiftWindow(SceneObject& root);
void BuildCharacterWindow(SceneObject& root);
void BuildLocationWindow(SceneObject& root);

// Coins that fly to the wallet.
std::shared_ptr<const RewardConfig> CoinReward(int amount);

}  // namespace smithereens
