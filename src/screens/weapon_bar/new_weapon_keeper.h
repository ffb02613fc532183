#pragma once

#include <vector>

#include "engine/inject/steps.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class ExtendedUserProfile;
class WeaponData;

// The weapons that the player owns and has never used.
class INewWeaponKeeper {
 public:
  virtual ~INewWeaponKeeper() = default;

  // In the order in which they became new.
  virtual const std::vector<WeaponId>& GetNewWeapons() const = 0;
  virtual void AddWeapon(WeaponId id) = 0;
  virtual void RemoveWeapon(WeaponId id) = 0;
  virtual bool ContainsWeapon(WeaponId id) const = 0;
};

class NewWeaponKeeper final : public INewWeaponKeeper, public IInitializable {
 public:
  explicit NewWeaponKeeper(ExtendedUserProfile& profile);

  void Initialize() override;
  const std::vector<WeaponId>& GetNewWeapons() const override { return _weapons; }
  void AddWeapon(WeaponId id) override;
  void RemoveWeapon(WeaponId id) override;
  bool ContainsWeapon(WeaponId id) const override;

 private:
  WeaponData& _weaponData;
  std::vector<WeaponId> _weapons;
};

}  // namespace smithereens
