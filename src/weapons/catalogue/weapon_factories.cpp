/*
 * Maps weapon and ammunition ids to resource paths and builds weapons from them. Create asks the
 * provider for the path, has the loader fetch the template and lets the factory instantiate it, so
 * an id without a path throws before anything is loaded. The switches have no default, which lets
 * a compiler that warns about unhandled enumerators point out a newly declared id.
 */
#include "weapons/catalogue/weapon_factories.h"

#include "core/flow/di_factory.h"
#include "core/flow/resource_loader.h"
#include "engine/base/error.h"

namespace smithereens {

// With a case for every declared id, only a bare number can be left to name in the errors.
std::string_view WeaponPathProvider::Get(WeaponId id) const {
  // clang-format off
  switch (id) {
    case WeaponId::Tap:             return "weapons/uniq/tap";
    case WeaponId::Sword:           return "weapons/close_combat/sword";
    case WeaponId::AK:              return "weapons/range_combat/ak";
    // Filed under range combat, unlike the sword, and has ammunition of its own below.
    case WeaponId::Knife:           return "weapons/range_combat/knife";
    case WeaponId::Tennis_Ball:     return "weapons/range_combat/tennis_ball";
    case WeaponId::Iron:            return "weapons/range_combat/iron";
    case WeaponId::Grenade:         return "weapons/range_combat/grenade";
    case WeaponId::Toy_Pistol:      return "weapons/range_combat/toy_pistol";
    // The enumerator and the path are spelled differently, so paths cannot be derived from the
    // ids' names.
    case WeaponId::Grenade_Laucher: return "weapons/range_combat/grenade_launcher";
    case WeaponId::Jedi_Saber:      return "weapons/close_combat/jedi_saber";
    case WeaponId::Baseball_Bat:    return "weapons/close_combat/baseball_bat";
    case WeaponId::Pick:            return "weapons/close_combat/pick";
    case WeaponId::DrawWeapon:      return "weapons/uniq/draw";
    case WeaponId::Hand:            return "weapons/uniq/hand";
    case WeaponId::Omnicator:       return "weapons/uniq/omnicator";
    // No enumerator has the number 15, so an id cast from it matches no case and reaches the
    // throw.
    case WeaponId::Electricity:     return "weapons/uniq/electricity";
    case WeaponId::Tornado:         return "weapons/uniq/tornado";
    case WeaponId::BFG:             return "weapons/range_combat/bfg";
  }
  // clang-format on
  throw Error("Not found path for weapon : {}", static_cast<int>(id));
}

// Each path is that of a weapon above with "_ammunition" added, except for acid, which has no
// weapon of its own here.
std::string_view AmmunitionPathProvider::Get(AmmunitionId id) const {
  // clang-format off
  switch (id) {
    case AmmunitionId::AKBullet:        return "weapons/range_combat/ak_ammunition";
    case AmmunitionId::Knife:           return "weapons/range_combat/knife_ammunition";
    case AmmunitionId::TennisBall:      return "weapons/range_combat/tennis_ball_ammunition";
    case AmmunitionId::Iron:            return "weapons/range_combat/iron_ammunition";
    case AmmunitionId::Grenade:         return "weapons/range_combat/grenade_ammunition";
    case AmmunitionId::ToyPistolBullet: return "weapons/range_combat/toy_pistol_ammunition";
    // Belongs to the grenade launcher; Grenade above goes with the weapon of that name.
    case AmmunitionId::LaunchGrenade:   return "weapons/range_combat/grenade_launcher_ammunition";
    case AmmunitionId::Electricity:     return "weapons/uniq/electricity_ammunition";
    case AmmunitionId::Acid:            return "weapons/uniq/acid_ammunition";
    case AmmunitionId::BFG:             return "weapons/range_combat/bfg_ammunition";
  }
  // clang-format on
  throw Error("Not found path for range item : {}", static_cast<int>(id));
}

// The result is a live scene object. WeaponService destroys the one it holds before asking for the
// next.
WeaponRoot& WeaponFactory::Create(WeaponId id) {
  return _factory.Instantiate<WeaponRoot>(_resources.Require(_paths.Get(id)));
}

}  // namespace smithereens
