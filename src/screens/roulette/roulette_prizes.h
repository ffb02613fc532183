/*
 * Defines what a roulette sector can hold and the two ways to use it: RoulettePrizeLibrary looks
 * up how a prize is shown, and IRouletteUnlock gives it to the player. A prize is a variant of
 * ids, so both have one overload for each alternative.
 */
#pragma once

#include <string>
#include <variant>

#include "engine/render/texture.h"
#include "progression/characters/character_id.h"
#include "progression/locations/location_id.h"
#include "progression/money/money_size.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class ICharacterManager;
class ILocationManager;
class IMoneyService;
class IWeaponService;
class IWeaponUnlockService;
struct CharactersLibrary;
struct LocationsLibrary;
struct MoneySizeLibrary;
struct WeaponsLibrary;

// The order matters: RoulettePrize lists its alternatives in it, and RouletteResult uses the value
// as an index into its headers, so Character is 2 in both.
enum class SectorType { Money, Weapon, Character, Location };

// In the order of SectorType.
using RoulettePrize = std::variant<MoneySize, WeaponId, CharacterId, LocationId>;

// Finds a prize in whichever catalogue holds it.
class RoulettePrizeLibrary {
 public:
  struct Entry {
    std::string name;  // For coins, their number.
    Sprite icon;
  };

  // Keeps references, so the four libraries must outlive this object.
  RoulettePrizeLibrary(const WeaponsLibrary& weapons, const CharactersLibrary& characters,
                       const LocationsLibrary& locations, const MoneySizeLibrary& moneySize)
      : _weapons(weapons), _characters(characters), _locations(locations), _moneySize(moneySize) {}

  // Returns the entry by value, because the name of a coin prize is made on the spot from its
  // number and is stored nowhere.
  Entry operator[](RoulettePrize prize) const;

 private:
  Entry Find(MoneySize size) const;
  Entry Find(WeaponId id) const;
  Entry Find(CharacterId id) const;
  Entry Find(LocationId id) const;

  const WeaponsLibrary& _weapons;
  const CharactersLibrary& _characters;
  const LocationsLibrary& _locations;
  const MoneySizeLibrary& _moneySize;
};

// Gives the player a prize, and puts it to use at once.
class IRouletteUnlock {
 public:
  virtual ~IRouletteUnlock() = default;

  // RouletteWindow visits a prize with these, so each alternative of RoulettePrize needs an
  // overload.
  virtual void Unlock(MoneySize size) = 0;
  virtual void Unlock(WeaponId id) = 0;
  virtual void Unlock(CharacterId id) = 0;
  virtual void Unlock(LocationId id) = 0;  // Reloads the scene.
};

class RouletteUnlock final : public IRouletteUnlock {
 public:
  RouletteUnlock(IWeaponUnlockService& weaponUnlock, ILocationManager& locations,
                 ICharacterManager& characters, IMoneyService& money, IWeaponService& weapons)
      : _weaponUnlock(weaponUnlock),
        _locations(locations),
        _characters(characters),
        _money(money),
        _weapons(weapons) {}

  void Unlock(MoneySize size) override;
  void Unlock(WeaponId id) override;
  void Unlock(CharacterId id) override;
  void Unlock(LocationId id) override;

 private:
  IWeaponUnlockService& _weaponUnlock;
  ILocationManager& _locations;
  ICharacterManager& _characters;
  IMoneyService& _money;
  IWeaponService& _weapons;
};

}  // namespace smithereens
