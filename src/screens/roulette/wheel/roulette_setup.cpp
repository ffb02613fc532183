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

void RouletteSetup::Fill(const RouletteConfig& config) {
  for (int i = 0; i < GetMoneySectors(config); ++i) SetMoneyInRandomSector();
  for (int i = 0; i < GetItemsSectors(config); ++i) SetItemInRandomSector(config);
  for (const Ref<RouletteSector>& sector : _sectors) {
    if (sector->IsEmpty()) sector->Set(GetRandomMoneySize());
  }
}

void RouletteSetup::SetMoneyInRandomSector() {
  RouletteSector& sector = GetRandomEmptySector();
  sector.Set(GetRandomMoneySize());
}

// Each kind is as likely as the next, however many items it has left.
void RouletteSetup::SetItemInRandomSector(const RouletteConfig& config) {
  std::vector kinds{GetAvailable(config.AvailableCharacters(), _characters),
                    GetAvailable(config.AvailableLocations(), _locations),
                    GetAvailable(config.AvailableWeapons(), _weapons)};
  std::erase_if(kinds, [](const auto& items) { return items.empty(); });
  if (kinds.empty()) return SetMoneyInRandomSector();

  const std::vector<RoulettePrize> kind = CollectionExtensions::Random(kinds, _random);
  const RoulettePrize item = CollectionExtensions::Random(kind, _random);
  GetRandomEmptySector().Set(item);
}

MoneySize RouletteSetup::GetRandomMoneySize() {
  return CollectionExtensions::Random(EnumUtility::GetValues<MoneySize>(), _random);
}

RouletteSector& RouletteSetup::GetRandomEmptySector() {
  RouletteSectors empty = _sectors;
  std::erase_if(empty, [](const Ref<RouletteSector>& sector) { return !sector->IsEmpty(); });
  return *CollectionExtensions::Random(empty, _random);
}

template <class Id, class Unlocks>
std::vector<RoulettePrize> RouletteSetup::GetAvailable(const std::vector<Id>& ids,
                                                       const Unlocks& unlocks) const {
  std::vector<RoulettePrize> available;
  for (const Id id : ids) {
    const auto carries = [id](const auto& sector) { return sector->Prize() == RoulettePrize(id); };
    if (!unlocks.IsUnlocked(id) && std::ranges::none_of(_sectors, carries)) available.push_back(id);
  }
  return available;
}

}  // namespace smithereens
