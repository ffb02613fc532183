/*
 * Declares the two services, which hold their collaborators by reference and so must not outlive
 * them. The selection service has no weapon until the first Select. The unlock service keeps no
 * lists: it works out owned and locked weapons from the library and the saved flags on each call.
 */
#pragma once

#include "weapons/catalogue/weapon_services.h"

// The services behind the weapon in hand and the weapons owned.
namespace smithereens {

class ExtendedUserProfile;
class IMoneyService;
class INewWeaponKeeper;
class IWeaponFactory;
class PromotionData;
class WeaponData;
struct WeaponsLibrary;

class WeaponService final : public IWeaponService {
 public:
  WeaponService(IWeaponFactory& factory, INewWeaponKeeper& newWeapons,
                ExtendedUserProfile& profile);

  // Needs an earlier Select, as does WeaponId; HasWeapon tells whether there was one.
  WeaponRoot& Weapon() const override { return *_weapon; }
  // The type is qualified because inside this class the plain name means this method.
  smithereens::WeaponId WeaponId() const override { return _weapon->Id(); }
  bool HasWeapon() const override { return static_cast<bool>(_weapon); }
  void Select(smithereens::WeaponId id) override;

 private:
  IWeaponFactory& _factory;
  INewWeaponKeeper& _newWeapons;
  WeaponData& _data;
  PromotionData& _promotions;
  Ref<WeaponRoot> _weapon;
  bool _startWeaponSetup = false;  // The level's own selection is made, so the rest are changes.
};

class WeaponUnlockService final : public IWeaponUnlockService {
 public:
  WeaponUnlockService(const WeaponsLibrary& library, INewWeaponKeeper& newWeapons,
                      IMoneyService& money, ExtendedUserProfile& profile);

  void Unlock(WeaponId id) override;
  void UnlockFree(WeaponId id) override;
  bool CanUnlock(WeaponId id) const override;
  bool IsUnlocked(WeaponId id) const override;
  // Also true for an empty library, where nothing is left to be locked.
  bool IsAllUnlocked() const override { return GetLocked().empty(); }
  std::vector<WeaponId> GetUnlocked() const override { return Listed(true); }
  std::vector<WeaponId> GetLocked() const override { return Listed(false); }

 private:
  // Gives the library's weapons whose owned state equals the argument, in the library's order.
  std::vector<WeaponId> Listed(bool unlocked) const;

  const WeaponsLibrary& _library;
  INewWeaponKeeper& _newWeapons;
  IMoneyService& _money;
  WeaponData& _data;
};

}  // namespace smithereens
