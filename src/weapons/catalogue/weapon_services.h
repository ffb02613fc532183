#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

// The root of every weapon's template.
class WeaponRoot final : public Component {
 public:
  WeaponId Id() const { return id; }

  WeaponId id = WeaponId::Tap;
};

// The one weapon that the player holds.
class IWeaponService {
 public:
  virtual ~IWeaponService() = default;

  // These two throw unless HasWeapon.
  virtual WeaponRoot& Weapon() const = 0;
  virtual smithereens::WeaponId WeaponId() const = 0;
  virtual bool HasWeapon() const = 0;

  // Replaces the instance, even by one of the same id, and takes a locked weapon too.
  virtual void Select(smithereens::WeaponId id) = 0;

  Event<WeaponRoot&> OnWeaponSelected;
};

// Which weapons the player owns.
class IWeaponUnlockService {
 public:
  virtual ~IWeaponUnlockService() = default;

  // Pays the price, or as much of it as there is. Both leave an owned weapon alone.
  virtual void Unlock(WeaponId id) = 0;
  virtual void UnlockFree(WeaponId id) = 0;

  // Locked and affordable.
  virtual bool CanUnlock(WeaponId id) const = 0;
  virtual bool IsUnlocked(WeaponId id) const = 0;
  virtual bool IsAllUnlocked() const = 0;

  // In the catalogue's order.
  virtual std::vector<WeaponId> GetUnlocked() const = 0;
  virtual std::vector<WeaponId> GetLocked() const = 0;

  Event<WeaponId> OnWeaponUnlock;
};

}  // namespace smithereens
