#pragma once

#include "core/config/config_node.h"
#include "progression/characters/character_id.h"
#include "progression/locations/location_id.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

// How a spin runs, all in frames. A speed is the delay between two steps, so less is faster.
struct RouletteSpinTiming {
  // Refuses delays with which a spin would never end.
  void Read(const ConfigNode& node);

  int startSpeedInFrames = 1;
  int minSpeedInFrames = 1;
  int maxSpeedInFrames = 1;
  int accelerationDurationInFrames = 0;
  int accelerationInFrames = 0;
  int maxSpeedDurationInFrames = 0;
  int decelerationInFrames = 0;
};

// What one roulette's wheel may hold, and how it turns.
struct RouletteConfig {
  static constexpr int kSectorCount = 8;

  // How many sectors a fill percent stands for: never all of them.
  static int SectorsFor(float fillPercent, int sectorCount = kSectorCount);

  // Refuses shares that do not fit the wheel.
  void Read(const ConfigNode& node);

  float MoneyFillPercent() const { return moneyFillPercent; }
  float ItemsFillPercent() const { return itemsFillPercent; }
  int SpinCountForReward() const { return spinCountForReward; }
  const std::vector<WeaponId>& AvailableWeapons() const { return availableWeapons; }
  const std::vector<CharacterId>& AvailableCharacters() const { return availableCharacters; }
  const std::vector<LocationId>& AvailableLocations() const { return availableLocations; }

  float moneyFillPercent = 0;  // 0..1.
  float itemsFillPercent = 0;
  int spinCountForReward = 0;  // Coin prizes in a row before an item.
  std::vector<WeaponId> availableWeapons;
  std::vector<CharacterId> availableCharacters;
  std::vector<LocationId> availableLocations;
  RouletteSpinTiming spin;
};

struct AdsRouletteConfig : RouletteConfig {};

struct FreeRouletteConfig : RouletteConfig {
  void Read(const ConfigNode& node);

  float cooldown = 0;  // Seconds between two free spins from the gallery.
};

}  // namespace smithereens
