#pragma once

#include "content/weapons/weapon_parts.h"
#include "weapons/ranged/handling.h"

// What the weapons that throw and fire are put together from.
namespace smithereens {

// How far the hand is from where the puppet usually stands.
inline constexpr float kThrowingDistance = 5.6f;

// A weapon in the player's hand, at the lower right of the view.
struct HeldWeapon {
  SceneObject& root;
  SceneObject& aim;   // Turns towards the target, unless the weapon is thrown.
  SceneObject& view;  // Takes the model.
  SceneObject& muzzle;
  AmmunitionFire& fire;
};

struct Throwable {
  AmmunitionId ammunition{};
  Vec3 angles;  // As it is held.
  float scale = 1;
  float rearmTime = 0;  // Seconds until the next one shows in the hand.
};

// Every tap throws one.
HeldWeapon HoldThrowable(SceneObject& root, WeaponId id, const Throwable& throwable);

// For ammunition with a lob of that many seconds.
void AimLob(const HeldWeapon& weapon, float flightTime);

struct Gun {
  AmmunitionId ammunition{};
  InputTutorialId hint = InputTutorialId::Tap;
  float barrelLength = 0;
  Kick recoil;
};

// It still needs one of the triggers.
HeldWeapon HoldGun(SceneObject& root, WeaponId id, const Gun& gun);

void AddTapTrigger(const HeldWeapon& gun);
void AddHoldTrigger(const HeldWeapon& gun, float cooldown);
void AddHoldTriggerWithMarker(const HeldWeapon& gun, float cooldown);

// A child that the weapon's shots kick about.
SceneObject& AddKicked(SceneObject& parent, AmmunitionFire& fire, const Kick& kick);

// The object whose effect layers play at every shot.
SceneObject& AddMuzzleEffect(const HeldWeapon& gun);

}  // namespace smithereens
