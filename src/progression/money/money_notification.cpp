/*
 * Watches the money and reports when the player becomes able, or stops being able, to unlock at
 * least one locked weapon.
 */
#include "progression/money/money_notification.h"

#include <algorithm>

#include "progression/money/money_service.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

void MoneyNotification::Initialize() {
  Listen(_money.OnMoneyChange, [this](int) { Refresh(); });
  // Sets the starting state without raising the event.
  _canUnlock = IsSomeWeaponAffordable();
}

bool MoneyNotification::IsSomeWeaponAffordable() const {
  return std::ranges::any_of(_weapons.GetLocked(),
                             [this](WeaponId id) { return _weapons.CanUnlock(id); });
}

void MoneyNotification::Refresh() {
  // Only a flip is reported: going from one affordable weapon to three raises nothing.
  if (IsSomeWeaponAffordable() == _canUnlock) return;
  _canUnlock = !_canUnlock;
  OnNotificationStateChange(_canUnlock);
}

}  // namespace smithereens
