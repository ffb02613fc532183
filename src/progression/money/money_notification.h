/*
 * Keeps a yes-or-no answer about affordable weapons ready for the user interface. The query
 * returns a stored flag and computes nothing, so it is cheap to ask often, and the event carries a
 * bool to those who would rather listen.
 */
#pragma once

#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class IMoneyService;
class IWeaponUnlockService;

// Whether some locked weapon was affordable when the balance last changed.
class IMoneyNotification {
 public:
  virtual ~IMoneyNotification() = default;
  virtual bool CanUnlockSomeMoneyWeapon() const = 0;

  Event<bool> OnNotificationStateChange;
};

class MoneyNotification final : public Owner, public IMoneyNotification, public IInitializable {
 public:
  MoneyNotification(IMoneyService& money, IWeaponUnlockService& weapons)
      : _money(money), _weapons(weapons) {}

  void Initialize() override;
  bool CanUnlockSomeMoneyWeapon() const override { return _canUnlock; }

 private:
  bool IsSomeWeaponAffordable() const;
  void Refresh();

  IMoneyService& _money;
  IWeaponUnlockService& _weapons;
  // A query made before anything has set this answers no.
  bool _canUnlock = false;
};

}  // namespace smithereens
