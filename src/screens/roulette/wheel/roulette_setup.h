#pragma once

#include "screens/roulette/wheel/roulette_sector.h"

namespace smithereens {

struct AdsRouletteConfig;
struct FreeRouletteConfig;
struct RouletteConfig;

// Fills a wheel's empty sectors at random: with coins, and with items that are still locked.
class RouletteSetup {
 public:
  RouletteSetup(IWeaponUnlockService& weapons, ICharacterManager& characters,
                ILocationManager& locations, const FreeRouletteConfig& freeConfig,
                const AdsRouletteConfig& adsConfig, RandomSource& random)
      : _weapons(weapons),
        _characters(characters),
        _locations(locations),
        _freeConfig(freeConfig),
        _adsConfig(adsConfig),
        _random(random) {}

  void Initialize(const RouletteSectors& sectors) { _sectors = sectors; }
  void SetupFreeSectors();
  void SetupAdsSectors();

  // How many sectors are given to coins first, and how many are then offered to items.
  int GetMoneySectors(const RouletteConfig& config) const;
  int GetItemsSectors(const RouletteConfig& config) const;

 private:
  using Items = std::vector<RoulettePrize>;

  void Fill(const RouletteConfig& config);
  void SetMoneyInRandomSector();
  void SetItemInRandomSector(const RouletteConfig& config);
  // Each kind is as likely as the next, however many items it has left. Money when none has any.
  SectorType GetRandomSectorType(const RouletteConfig& config);
  MoneySize GetRandomMoneySize();
  RouletteSector& GetRandomEmptySector();

  // The items that are locked and not on the wheel yet.
  Items GetAvailable(const RouletteConfig& config, SectorType type) const;
  Items GetAvailableCharacter(const RouletteConfig& config) const;
  Items GetAvailableLocation(const RouletteConfig& config) const;
  Items GetAvailableWeapon(const RouletteConfig& config) const;
  template <class Id, class Unlocks>
  Items StillToWin(const std::vector<Id>& ids, const Unlocks& unlocks) const;

  IWeaponUnlockService& _weapons;
  ICharacterManager& _characters;
  ILocationManager& _locations;
  const FreeRouletteConfig& _freeConfig;
  const AdsRouletteConfig& _adsConfig;
  RandomSource& _random;
  RouletteSectors _sectors;
};

}  // namespace smithereens
