/*
 * Keeps a list of new weapons in step with the profile's weapon data, which decides what counts as
 * new.
 */
#include "screens/weapon_bar/new_weapon_keeper.h"

#include "core/helpers/enum_utility.h"
#include "core/profile/extended_user_profile.h"
#include "weapons/catalogue/weapon_data.h"

namespace smithereens {

NewWeaponKeeper::NewWeaponKeeper(ExtendedUserProfile& profile)
    : _weaponData(profile.WeaponData()) {}

void NewWeaponKeeper::Initialize() {
  // Rebuilds the list in enum order. It appends without checking the list, so it should run once,
  // before weapons are added.
  for (const WeaponId id : EnumUtility::GetValues<WeaponId>()) {
    if (ContainsWeapon(id)) _weapons.push_back(id);
  }
}

void NewWeaponKeeper::AddWeapon(WeaponId id) {
  // Keeps a weapon that is already new from being listed twice.
  if (ContainsWeapon(id)) return;
  _weapons.push_back(id);
  _weaponData.MarkAsNew(id);
}

void NewWeaponKeeper::RemoveWeapon(WeaponId id) {
  if (!ContainsWeapon(id)) return;
  std::erase(_weapons, id);
  _weaponData.MarkAsUsed(id);
}

bool NewWeaponKeeper::ContainsWeapon(WeaponId id) const {
  return _weaponData.IsNewAndNeverUsed(id);
}

}  // namespace smithereens
