#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class DrawBarItem;
class INewWeaponKeeper;
class IWeaponService;
class IWeaponUnlockService;
class OpenedBarItem;
class WeaponBarItem;

// Fills the bar: the weapon in hand, then the new ones, then the rest that the player owns.
class WeaponBarReorder final : public Component {
 public:
  void Construct(IWeaponService& weaponService, IWeaponUnlockService& unlockService,
                 INewWeaponKeeper& newWeaponKeeper);
  void Reorder();

  Ref<DrawBarItem> drawItem;
  Ref<WeaponBarItem> weaponItem;
  std::vector<Ref<OpenedBarItem>> otherItems;  // At least one. The last takes any overflow.

 private:
  void MarkSelected(WeaponId current);
  std::vector<WeaponId> OtherWeapons() const;

  IWeaponService* _weaponService = nullptr;
  IWeaponUnlockService* _unlockService = nullptr;
  INewWeaponKeeper* _newWeaponKeeper = nullptr;
};

}  // namespace smithereens
