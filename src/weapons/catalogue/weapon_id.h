/*
 * Defines the ids by which weapons and ammunition are chosen and their templates found.
 */
#pragma once

namespace smithereens {

// Saves hold these numbers and names.
enum class WeaponId {
  Tap = 0,
  Sword = 1,
  AK = 2,
  Knife = 3,
  Tennis_Ball = 4,
  Iron = 5,
  Grenade = 6,
  Toy_Pistol = 7,
  Grenade_Laucher = 8,
  Jedi_Saber = 9,
  Baseball_Bat = 10,
  Pick = 11,
  DrawWeapon = 12,
  Hand = 13,
  Omnicator = 14,
  // 15 is skipped, so the values cannot be taken for a gapless range.
  Electricity = 16,
  Tornado = 17,
  BFG = 18,
};

enum class AmmunitionId {
  AKBullet,
  Knife,
  TennisBall,
  Iron,
  Grenade,
  ToyPistolBullet,
  LaunchGrenade,
  Electricity,
  Acid,
  BFG,
};

}  // namespace smithereens
