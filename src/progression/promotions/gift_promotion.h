/*
 * Declares a promotion step that hands out a location and a character together. It takes the
 * cooldown and the stop-after-completion rule from BasePromotion, and adds its own test of the
 * death count and of what is still locked.
 */
#pragma once

#include "progression/promotions/promotion_steps.h"

namespace smithereens {

class ICharacterManager;
class ILocationManager;
struct LocationPlusCharacterPromotionConfig;

// Gives a location and a character at the configured deaths. It is not among the pipeline's steps.
class LocationPlusCharacterPromotionAfterDeath final : public BasePromotion {
 public:
  // Everything passed in is kept by reference, so it must outlive this object.
  LocationPlusCharacterPromotionAfterDeath(IWindowService& windows, IPuppetDeathListener& deaths,
                                           const LocationPlusCharacterPromotionConfig& config,
                                           ILocationManager& locations,
                                           ICharacterManager& characters,
                                           ExtendedUserProfile& profile)
      : BasePromotion(profile),
        _windows(windows),
        _deaths(deaths),
        _config(config),
        _locations(locations),
        _characters(characters) {}

  bool IsAvailable() const override;
  // Call this only while IsAvailable holds, since it looks up the gift for the current death
  // count.
  void Complete() override;

 private:
  IWindowService& _windows;
  IPuppetDeathListener& _deaths;
  const LocationPlusCharacterPromotionConfig& _config;
  ILocationManager& _locations;
  ICharacterManager& _characters;
};

}  // namespace smithereens
