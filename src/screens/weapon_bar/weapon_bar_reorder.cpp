/*
 * Deals the weapons out to the bar's items. The weapon in hand is placed first, because the list
 * of the others leaves out whatever weaponItem holds by then. The others fill otherItems in order,
 * and the items left over are switched off.
 */
#include "screens/weapon_bar/weapon_bar_reorder.h"

#include "engine/scene/scene_object.h"
#include "screens/weapon_bar/bar_items.h"
#include "screens/weapon_bar/new_weapon_keeper.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

void WeaponBarReorder::Construct(IWeaponService& weaponService, IWeaponUnlockService& unlockService,
                                 INewWeaponKeeper& newWeaponKeeper) {
  _weaponService = &weaponService;
  _unlockService = &unlockService;
  _newWeaponKeeper = &newWeaponKeeper;
}

void WeaponBarReorder::Reorder() {
  MarkSelected(_weaponService->WeaponId());

  const std::vector<WeaponId> others = OtherWeapons();
  for (std::size_t i = 0; i < otherItems.size(); ++i) {
    otherItems[i]->Object().SetActive(i < others.size());
  }
  for (std::size_t i = 0; i < others.size(); ++i) {
    // With 3 items and 5 weapons, indexes 2, 3 and 4 all land on item 2, which ends up with the
    // fifth weapon.
    otherItems[std::min(i, otherItems.size() - 1)]->SetWeapon(others[i]);
  }
}

void WeaponBarReorder::MarkSelected(WeaponId current) {
  // While DrawWeapon is in hand, weaponItem keeps its earlier weapon, which OtherWeapons then
  // still leaves out.
  if (current == WeaponId::DrawWeapon) {
    drawItem->Select();
    weaponItem->Unselect();
  } else {
    drawItem->Unselect();
    weaponItem->Select();
    weaponItem->SetWeapon(current);
  }
}

std::vector<WeaponId> WeaponBarReorder::OtherWeapons() const {
  std::vector<WeaponId> ids = _newWeaponKeeper->GetNewWeapons();
  for (const WeaponId id : _unlockService->GetUnlocked()) {
    const bool hasOwnItem = id == WeaponId::DrawWeapon || id == weaponItem->Id();
    // New weapons already head the list, so they are skipped here to avoid a second entry.
    if (!hasOwnItem && !_newWeaponKeeper->ContainsWeapon(id)) ids.push_back(id);
  }
  return ids;
}

}  // namespace smithereens
