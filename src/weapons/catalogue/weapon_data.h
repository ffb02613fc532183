/*
 * Keeps the weapon state that goes into the save: the current weapon and two flags for an id,
 * owned and not yet used. The flags are independent, so Unlock does not mark a weapon as new, and
 * SetCurrentWeapon neither checks ownership nor marks it as used.
 */
#pragma once

#include "core/saves/saveable.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

// The weapon in hand, and which are owned.
class WeaponData final : public SaveableBase {
 public:
  std::string_view SavedType() const override { return "Game.Weapon.WeaponData, Smithereens"; }

  void InitDefaultData(const Clock&) override {
    _unlockedWeapon = _unlockedNeverUsedWeapons = Flags::Filled(false);
    // Tap is also the initial _currentWeapon, so a new profile starts with an owned weapon in
    // hand.
    Unlock(WeaponId::Tap);
    Unlock(WeaponId::DrawWeapon);
  }

  void Describe(Archive& archive) override {
    // These names are the keys in the save, so renaming one would cut it off from values already
    // saved.
    archive.Member("current_weapon", _currentWeapon);
    archive.Member("unlocked_weapon", _unlockedWeapon);
    archive.Member("unlocked_never_used_weapon", _unlockedNeverUsedWeapons);
    archive.Echo("Current", _currentWeapon);
  }

  WeaponId Current() const { return _currentWeapon; }
  void SetCurrentWeapon(WeaponId id) { _currentWeapon = id; }

  bool IsUnlocked(WeaponId id) const { return _unlockedWeapon.At(id); }
  void Unlock(WeaponId id) { _unlockedWeapon[id] = true; }

  bool IsNewAndNeverUsed(WeaponId id) const { return _unlockedNeverUsedWeapons.At(id); }
  void MarkAsNew(WeaponId id) { _unlockedNeverUsedWeapons[id] = true; }
  void MarkAsUsed(WeaponId id) { _unlockedNeverUsedWeapons[id] = false; }

 private:
  using Flags = OrderedMap<WeaponId, bool>;

  WeaponId _currentWeapon = WeaponId::Tap;
  Flags _unlockedWeapon;
  Flags _unlockedNeverUsedWeapons;
};

}  // namespace smithereens
