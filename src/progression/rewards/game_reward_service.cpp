/*
 * Turns a resource type into its wallet currency name and pays the amount into the profile.
 */
#include "progression/rewards/game_reward_service.h"

#include "core/profile/user_profile.h"
#include "engine/base/error.h"

namespace smithereens {

void GameRewardService::GiveReward(GameResourceType type, int amount) {
  const auto currency = _currencies.find(type);
  // Checked before the wallet is touched, so an unmapped type pays nothing.
  if (currency == _currencies.end()) {
    throw Error("Please, add string resource description for : {}", static_cast<int>(type));
  }
  _profile.TryUpdateWallet(currency->second, amount);
}

}  // namespace smithereens
