#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// The spin counters of both roulettes, and the wait for the next free spin.
class RouletteData final : public SaveableBase {
 public:
  std::string_view SavedType() const override {
    return "UI.RouletteLogic.Data.RouletteData, Smithereens";
  }

  void Describe(Archive& archive) override {
    archive.Member("total_spin_free", TotalSpinFree);
    archive.Member("total_spin_ads", TotalSpinAds);
    archive.Member("free_spins_without_reward", FreeSpinsWithoutReward);
    archive.Member("ads_spins_without_reward", AdsSpinsWithoutReward);
    archive.Member("promotion_count", PromotionCount);
    archive.Member("free_spin_cooldown", FreeSpinCooldown);
    archive.Member("FreeSpinCooldown", FreeSpinCooldown);
  }

  int TotalSpinFree = 0;
  int TotalSpinAds = 0;
  int FreeSpinsWithoutReward = 0;  // Since that roulette's last item prize.
  int AdsSpinsWithoutReward = 0;
  int PromotionCount = 0;      // Roulettes shown after a death.
  float FreeSpinCooldown = 0;  // Seconds left.
};

}  // namespace smithereens
