#pragma once

#include "core/config/catalogue.h"
#include "engine/render/texture.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

struct WeaponConfig {
  void Read(const ConfigNode& node) {
    node.Read("name", name);
    node.Read("icon", icon);
    node.ReadAtLeast("price", price, 0);
    node.ReadAtLeast("damage", damage, 0);
    node.Read("isHoldRestricted", isHoldRestricted);
  }

  const std::string& Name() const { return name; }
  const Sprite& Icon() const { return icon; }
  int Price() const { return price; }
  int Damage() const { return damage; }
  bool IsHoldRestricted() const { return isHoldRestricted; }

  std::string name;
  Sprite icon;
  int price = 0;
  int damage = 0;                 // Only shown in the gallery.
  bool isHoldRestricted = false;  // The puppet cannot be grabbed while it is in hand.
};

// Its order is that of every list of weapons.
struct WeaponsLibrary : Catalogue<WeaponId, WeaponConfig> {
  const OrderedMap<WeaponId, WeaponConfig>& Weapons() const { return configs; }
};

}  // namespace smithereens
