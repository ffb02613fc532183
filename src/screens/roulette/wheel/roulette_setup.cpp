/*
 * Deals prizes to the empty sectors of a wheel from the free or the ads configuration. Coins get
 * their share first, items get theirs next, and coins take whatever is left. For an item, a kind
 * is drawn first, then one item of that kind, then a place for it. Initialize has to supply the
 * sectors before either setup is run, and nothing here clears a sector that already holds a prize.
 */
#include "screens/roulette/wheel/roulette_setup.h"

#include <algorithm>

#include "core/helpers/collection_extensions.h"
#include "progression/characters/character_manager.h"
#include "progression/locations/location_manager.h"
#include "screens/roulette/roulette_config.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

void RouletteSetup::SetupFreeSectors() { Fill(_freeConfig); }
void RouletteSetup::SetupAdsSectors() { Fill(_adsConfig); }

int RouletteSetup::GetMoneySectors(const RouletteConfig& config) const {
  return RouletteConfig::SectorsFor(config.MoneyFillPercent(), static_cast<int>(_sectors.size()));
}

int RouletteSetup::GetItemsSectors(const RouletteConfig& config) const {
  return RouletteConfig::SectorsFor(config.ItemsFillPercent(), static_cast<int>(_sectors.size()));
}

// On an empty wheel of 8 with 3 sectors for money and 2 for items, the last loop puts coins in the
// remaining 3. The two counts together must not exceed the number of empty sectors, since each
// draw needs an empty one.
void RouletteSetup::Fill(const RouletteConfig& config) {
  for (int i = 0; i < GetMoneySectors(config); ++i) SetMoneyInRandomSector();
  // What is available is worked out again at each turn, so an item placed by one turn is not
  // offered to the next.
  for (int i = 0; i < GetItemsSectors(config); ++i) SetItemInRandomSector(config);
  for (const Ref<RouletteSector>& sector : _sectors) {
    if (sector->IsEmpty()) sector->Set(GetRandomMoneySize());
  }
}

void RouletteSetup::SetMoneyInRandomSector() {
  RouletteSector& sector = GetRandomEmptySector();
  sector.Set(GetRandomMoneySize());
}

void RouletteSetup::SetItemInRandomSector(const RouletteConfig& config) {
  const SectorType type = GetRandomSectorType(config);
  // No item is left to win, so the turn is spent on coins and the sector is still filled.
  if (type == SectorType::Money) return SetMoneyInRandomSector();
  // This list can't be empty: the type was drawn from the kinds that have items, and the wheel has
  // not changed since.
  const RoulettePrize item = CollectionExtensions::Random(GetAvailable(config, type), _random);
  GetRandomEmptySector().Set(item);
}

SectorType RouletteSetup::GetRandomSectorType(const RouletteConfig& config) {
  std::vector types{SectorType::Character, SectorType::Location, SectorType::Weapon};
  // Kinds with nothing to offer leave the draw. If only weapons remain, the type is sure to be
  // Weapon.
  std::erase_if(types, [&](SectorType type) { return GetAvailable(config, type).empty(); });
  return types.empty() ? SectorType::Money : CollectionExtensions::Random(types, _random);
}

MoneySize RouletteSetup::GetRandomMoneySize() {
  return CollectionExtensions::Random(EnumUtility::GetValues<MoneySize>(), _random);
}

RouletteSector& RouletteSetup::GetRandomEmptySector() {
  // Filters a copy of the list, so the wheel's own list keeps its sectors and their order.
  RouletteSectors empty = _sectors;
  std::erase_if(empty, [](const Ref<RouletteSector>& sector) { return !sector->IsEmpty(); });
  return *CollectionExtensions::Random(empty, _random);
}

RouletteSetup::Items RouletteSetup::GetAvailable(const RouletteConfig& config,
                                                 SectorType type) const {
  if (type == SectorType::Character) return GetAvailableCharacter(config);
  // Money would end up among the weapons here, so callers have to deal with it beforehand.
  return type == SectorType::Location ? GetAvailableLocation(config) : GetAvailableWeapon(config);
}

RouletteSetup::Items RouletteSetup::GetAvailableCharacter(const RouletteConfig& config) const {
  return StillToWin(config.AvailableCharacters(), _characters);
}

RouletteSetup::Items RouletteSetup::GetAvailableLocation(const RouletteConfig& config) const {
  return StillToWin(config.AvailableLocations(), _locations);
}

RouletteSetup::Items RouletteSetup::GetAvailableWeapon(const RouletteConfig& config) const {
  return StillToWin(config.AvailableWeapons(), _weapons);
}

template <class Id, class Unlocks>
RouletteSetup::Items RouletteSetup::StillToWin(const std::vector<Id>& ids,
                                               const Unlocks& unlocks) const {
  Items available;
  for (const Id id : ids) {
    // An empty sector has no prize and so compares unequal to every id.
    const auto carries = [id](const auto& sector) { return sector->Prize() == RoulettePrize(id); };
    // Both tests are needed: an item on the wheel stays locked until it is won, and would
    // otherwise be dealt twice.
    if (!unlocks.IsUnlocked(id) && std::ranges::none_of(_sectors, carries)) available.push_back(id);
  }
  return available;
}

}  // namespace smithereens
