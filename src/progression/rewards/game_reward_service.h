#pragma once

#include <map>
#include <string>

#include "progression/money/game_resource_type.h"

namespace smithereens {

class UserProfile;

// Pays into the profile's wallet, which is not the balance that the shop spends.
class IGameRewardService {
 public:
  virtual ~IGameRewardService() = default;

  // Throws for a type that has no currency.
  virtual void GiveReward(GameResourceType type, int amount) = 0;
};

class GameRewardService final : public IGameRewardService {
 public:
  explicit GameRewardService(UserProfile& profile) : _profile(profile) {}

  void GiveReward(GameResourceType type, int amount) override;

 private:
  UserProfile& _profile;
  const std::map<GameResourceType, std::string> _currencies{{GameResourceType::Coins, "Coins"}};
};

}  // namespace smithereens
