#pragma once

#include "core/config/config_node.h"
#include "progression/characters/character_id.h"
#include "progression/locations/location_id.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

// A period of 0 means never.
constexpr bool IsEveryNthDeath(int deaths, int period) {
  return period > 0 && deaths % period == 0;
}

struct WeaponPromotionConfig {
  void Read(const ConfigNode& node) {
    node.ReadAtLeast("deathToPromotion", deathToPromotion, 0);
    node.Read("order", order);
  }

  bool IsDueAt(int deaths) const { return IsEveryNthDeath(deaths, deathToPromotion); }

  int deathToPromotion = 0;
  std::vector<WeaponId> order;  // The first that is still locked is offered.
};

struct RoulettePromotionConfig {
  void Read(const ConfigNode& node) {
    node.ReadAtLeast("deathsForFirstPromotion", deathsForFirstPromotion, 0);
    node.ReadAtLeast("deathsForNextPromotion", deathsForNextPromotion, 0);
    node.ReadAtLeast("freePromotionsCount", freePromotionsCount, 0);
  }

  bool IsDueAt(int deaths, int promotionsShown) const {
    return (promotionsShown == 0 && deaths == deathsForFirstPromotion) ||
           IsEveryNthDeath(deaths, deathsForNextPromotion);
  }

  int deathsForFirstPromotion = 3;
  int deathsForNextPromotion = 5;
  int freePromotionsCount = 1;  // The later ones cost an advertisement.
};

struct LocationPlusCharacterData {
  void Read(const ConfigNode& node) {
    node.Read("locationId", locationId);
    node.Read("characterId", characterId);
  }

  LocationId Location() const { return locationId; }
  CharacterId Character() const { return characterId; }

  LocationId locationId = LocationId::Basement;
  CharacterId characterId = CharacterId::Huggy;
};

struct LocationPlusCharacterPromotionConfig {
  // The file's last gift comes again every "repeatLastEvery" deaths, so that the HUD's bar always
  // has one to fill towards.
  void Read(const ConfigNode& node);

  float applyPromotionTime = 4;                             // Seconds.
  OrderedMap<int, LocationPlusCharacterData> deathDataMap;  // The gift at each death count.
};

}  // namespace smithereens
