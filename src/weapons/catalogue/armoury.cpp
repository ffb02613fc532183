/*
 * Swaps the weapon in hand and turns locked weapons into owned ones. Both services write to the
 * weapon data of the profile and report to the keeper of new weapons: an unlock adds the weapon
 * there, and selecting it takes it out. Each raises its event last, so listeners find the data
 * already updated.
 */
#include "weapons/catalogue/armoury.h"

#include <utility>

#include "core/profile/extended_user_profile.h"
#include "engine/scene/scene_object.h"
#include "progression/money/money_service.h"
#include "progression/promotions/promotion_data.h"
#include "screens/weapon_bar/new_weapon_keeper.h"
#include "weapons/catalogue/weapon_data.h"
#include "weapons/catalogue/weapon_factories.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {

WeaponService::WeaponService(IWeaponFactory& factory, INewWeaponKeeper& newWeapons,
                             ExtendedUserProfile& profile)
    : _factory(factory),
      _newWeapons(newWeapons),
      _data(profile.WeaponData()),
      _promotions(profile.PromotionData()) {}

void WeaponService::Select(smithereens::WeaponId id) {
  if (_weapon) _weapon->Object().Destroy();
  _data.SetCurrentWeapon(id);
  _weapon = _factory.Create(id);
  _newWeapons.RemoveWeapon(id);
  OnWeaponSelected(*_weapon);
  // std::exchange returns the old flag while setting it: false for the first selection, which is
  // not counted, and true for those after it.
  if (std::exchange(_startWeaponSetup, true)) _promotions.IncreaseWeaponChangeCount();
}

WeaponUnlockService::WeaponUnlockService(const WeaponsLibrary& library,
                                         INewWeaponKeeper& newWeapons, IMoneyService& money,
                                         ExtendedUserProfile& profile)
    : _library(library), _newWeapons(newWeapons), _money(money), _data(profile.WeaponData()) {}

// Does nothing for an owned weapon, so a repeated call charges nothing. The balance is not
// compared with the price here; CanUnlock does that.
void WeaponUnlockService::Unlock(WeaponId id) {
  if (IsUnlocked(id)) return;
  // Owned before it is paid for: whoever hears of the new balance asks what is still on sale.
  _data.Unlock(id);
  _money.RemoveMoney(_library[id].Price());
  _newWeapons.AddWeapon(id);
  OnWeaponUnlock(id);
}

void WeaponUnlockService::UnlockFree(WeaponId id) {
  if (IsUnlocked(id)) return;
  _data.Unlock(id);
  _newWeapons.AddWeapon(id);
  OnWeaponUnlock(id);
}

bool WeaponUnlockService::CanUnlock(WeaponId id) const {
  // An exact balance is enough: 500 in hand meets a price of 500.
  return !IsUnlocked(id) && _money.Money() >= _library[id].Price();
}

bool WeaponUnlockService::IsUnlocked(WeaponId id) const { return _data.IsUnlocked(id); }

std::vector<WeaponId> WeaponUnlockService::Listed(bool unlocked) const {
  std::vector<WeaponId> ids;
  for (const auto& [id, config] : _library.Weapons()) {
    if (IsUnlocked(id) == unlocked) ids.push_back(id);
  }
  return ids;
}

}  // namespace smithereens
