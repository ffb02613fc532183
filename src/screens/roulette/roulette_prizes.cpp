/*
 * Turns a prize into its name and icon, and hands a prize over to the player's progress. Both
 * sides work by overload: the type of the prize's id picks the catalogue to look in or the service
 * to call.
 */
#include "screens/roulette/roulette_prizes.h"

#include "progression/characters/character_manager.h"
#include "progression/characters/characters_library.h"
#include "progression/locations/location_manager.h"
#include "progression/locations/locations_library.h"
#include "progression/money/money_service.h"
#include "progression/money/money_size_library.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {

RoulettePrizeLibrary::Entry RoulettePrizeLibrary::operator[](RoulettePrize prize) const {
  // The generic lambda needs a Find for each alternative of RoulettePrize, so a new kind of prize
  // without a matching one does not compile.
  return std::visit([this](auto id) { return Find(id); }, prize);
}

RoulettePrizeLibrary::Entry RoulettePrizeLibrary::Find(MoneySize size) const {
  return {std::to_string(_moneySize[size].money), _moneySize[size].icon};
}

RoulettePrizeLibrary::Entry RoulettePrizeLibrary::Find(WeaponId id) const {
  return {_weapons[id].name, _weapons[id].icon};
}

RoulettePrizeLibrary::Entry RoulettePrizeLibrary::Find(CharacterId id) const {
  return {_characters[id].name, _characters[id].sprite};
}

RoulettePrizeLibrary::Entry RoulettePrizeLibrary::Find(LocationId id) const {
  return {_locations[id].name, _locations[id].locationPicture};
}

void RouletteUnlock::Unlock(MoneySize size) { _money.AddMoney(size); }

void RouletteUnlock::Unlock(WeaponId id) {
  // Unlocked first, then selected, so that the selection falls on a weapon the player already has.
  _weaponUnlock.UnlockFree(id);
  _weapons.Select(id);
}

void RouletteUnlock::Unlock(CharacterId id) {
  _characters.Unlock(id);
  _characters.Select(id);
  _characters.Apply(id);
}

void RouletteUnlock::Unlock(LocationId id) {
  _locations.Unlock(id);
  _locations.Select(id);
}

}  // namespace smithereens
