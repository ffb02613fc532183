#include "content/weapons/weapon_parts.h"
#include "content/weapons/weapons.h"
#include "puppet/damage/damage_event.h"
#include "weapons/tap/tap_weapon.h"

namespace smithereens {

// The player's own finger, so there is nothing to draw.
void BuildFinger(SceneObject& root) {
  AddWeaponRoot(root, WeaponId::Tap, InputTutorialId::Tap);
  root.Add<FireForTapWeapon>().damageEvent = AddHitRewards(root, {});
}

}  // namespace smithereens
