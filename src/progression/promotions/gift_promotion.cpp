/*
 * Decides when a combined gift of a location and a character is due, and shows it. Availability
 * needs a gift configured for the exact death count, and completing relies on that same entry.
 * Each half is chosen separately, so the pair shown may mix two configured gifts.
 */
#include "progression/promotions/gift_promotion.h"

#include "progression/characters/character_manager.h"
#include "progression/gift/location_plus_character_window.h"
#include "progression/locations/location_manager.h"
#include "progression/promotions/promotion_configs.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {
namespace {

using Gift = LocationPlusCharacterData;

// That death's own if it is still locked, otherwise the first locked one of any gift.
template <class Id, class Unlocks>
Id ChooseLocked(const OrderedMap<int, Gift>& gifts, int deaths, Id Gift::*part,
                const Unlocks& unlocks, Id lastResort) {
  // At needs an entry for this count, which IsAvailable has checked with Contains.
  if (const Id own = gifts.At(deaths).*part; !unlocks.IsUnlocked(own)) return own;
  for (const auto& [death, gift] : gifts) {
    if (!unlocks.IsUnlocked(gift.*part)) return gift.*part;
  }
  // Reached when no gift holds a locked item of this kind, for example when every location is open
  // but a character is still missing.
  return lastResort;
}

}  // namespace

bool LocationPlusCharacterPromotionAfterDeath::IsAvailable() const {
  // One kind with something left is enough; the offer ends when both are fully unlocked.
  return !(_locations.IsAllUnlock() && _characters.IsAllUnlock()) &&
         _config.deathDataMap.Contains(_deaths.TotalDeathsCount()) && IsPromoCooldownOver();
}

void LocationPlusCharacterPromotionAfterDeath::Complete() {
  const auto& gifts = _config.deathDataMap;
  const int deaths = _deaths.TotalDeathsCount();
  const LocationPlusCharacterDto gift{
      ChooseLocked(gifts, deaths, &Gift::locationId, _locations, LocationId::Basement),
      ChooseLocked(gifts, deaths, &Gift::characterId, _characters, CharacterId::Huggy)};
  AddPromotionCooldown();
  Spawn(_windows.Show<LocationPlusCharacterWindow>(gift));
}

}  // namespace smithereens
