/*
 * Stores the time at which promotions may appear again, together with three counters. The saved
 * state is an absolute time and not a remaining duration, so the cooldown goes on running while
 * the game is closed.
 */
#pragma once

#include "core/helpers/saturate.h"
#include "core/saves/saveable.h"

namespace smithereens {

// The cooldown that the after-death promotions share, and their counters for analytics.
class PromotionData final : public SaveableBase {
 public:
  std::string_view SavedType() const override {
    return "Game.Promotions.PromotionData, Smithereens";
  }

  // Each string names a field in the save, so changing one cuts that field off from values already
  // stored.
  void Describe(Archive& archive) override {
    archive.Member("weapon_promotion_count", _weaponPromotionCount);
    archive.Member("plus_promotion_count", _plusPromotionCount);
    archive.Member("next_promo_available_time", _nextPromoAvailableTime);
    archive.Member("weapon_change_count", _weaponChangeCount);
  }

  // Both in Unix seconds, as UserProfile::GetTimeNow gives them.
  bool IsPromoCooldownOver(UnixSeconds now) const { return now >= _nextPromoAvailableTime; }
  // Replaces the earlier time even if the new one is sooner. With 1010 set, the cooldown still
  // holds at 1009 and is over at 1010.
  void SetNextAvailablePromoTime(UnixSeconds time) { _nextPromoAvailableTime = time; }

  int WeaponPromotionCount() const { return _weaponPromotionCount; }
  int PlusPromotionCount() const { return _plusPromotionCount; }
  int WeaponChangeCount() const { return _weaponChangeCount; }

  void IncreaseWeaponPromotionCount() { CountUp(_weaponPromotionCount); }
  void IncreasePlusPromotionCount() { CountUp(_plusPromotionCount); }
  void IncreaseWeaponChangeCount() { CountUp(_weaponChangeCount); }

 private:
  int _weaponPromotionCount = 0;
  int _plusPromotionCount = 0;
  // Zero lies in the past, so a new profile starts with no cooldown.
  UnixSeconds _nextPromoAvailableTime = 0;
  int _weaponChangeCount = 0;
};

}  // namespace smithereens
