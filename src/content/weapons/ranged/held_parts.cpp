/*
 * Assembles the scene objects of a weapon in the player's hand. HoldThrowable and HoldGun build
 * the root, the fire component and the chain of sway and kick that ends in the object for the
 * model, and return them as a HeldWeapon. The other public functions work on those parts: they aim
 * a lob, add a trigger or hang an effect on the muzzle. A throwable gets its tap trigger at once,
 * while a gun needs a separate call for its own.
 */
#include "content/weapons/ranged/held_parts.h"

#include "core/helpers/enum_utility.h"
#include "core/helpers/layers.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "weapons/catalogue/weapon_placement.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/input/world_tap_listener.h"
#include "weapons/ranged/aiming.h"

namespace smithereens {
namespace {

// In the camera's space. At this depth things are held at about the size at which they fly off.
constexpr Vec3 kThrowingHand{0.44f, -0.97f, 4.5f};
constexpr Vec3 kGunHand{0.58f, -1.05f, 4.5f};
constexpr Vec3 kOutOfSight{0, -20, 0};

// A gun that pointed truly at its target would show little but its butt.
constexpr Vec3 kGunCant{-10, -34, -24};
constexpr float kGunScale = 0.8f;

// Shared by taps, hold triggers and aiming, so that what can be fired at is also what a gun turns
// to.
constexpr LayerMask kTargets =
    LayerMaskUtility::BodySegment() | LayerMask::Of(LayerUtility::Default());

// Every location has the same view, and so the same place for the hand.
void PlaceInHand(SceneObject& root, Vec3 hand) {
  root.SetLayer(LayerUtility::Weapon());
  root.SetLocalPosition(kOutOfSight);
  auto& placing = root.Add<PlacingOnCamera>();
  // Looked up on the root, so AddWeaponRoot has to run first, as it does in both callers.
  placing.root = root.Get<WeaponRoot>();
  for (const LocationId location : EnumUtility::GetValues<LocationId>()) {
    placing.data[location] = hand;
  }
}

AmmunitionFire& AddFire(SceneObject& root, AmmunitionId ammunition) {
  auto& fire = root.AddChild("Fire").Add<AmmunitionFire>();
  fire.id = ammunition;
  return fire;
}

SceneObject& AddTurned(SceneObject& parent, std::string name, Vec3 angles) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetLocalRotation(FromEuler(angles));
  return child;
}

SceneObject& AddSway(SceneObject& parent) {
  return parent.AddChild("Sway").Add<HandSway>().Object();
}

// Returns the listener so that AddTapTrigger can aim by the same taps that fire.
WorldTapListener& FireOnTaps(const HeldWeapon& weapon) {
  weapon.root.Add<FireByTap>();
  auto& taps = weapon.root.Add<WorldTapListener>();
  taps.tapWorldMask = kTargets;
  return taps;
}

void FireWhileHeld(const HeldWeapon& gun, RepeatingFire& trigger, float cooldown) {
  trigger.layerMask = kTargets;
  trigger.fireComponent = gun.fire;
  trigger.cooldown = cooldown;

  auto& aiming = gun.root.Add<RotateWeaponWhileHoldWithRaycast>();
  aiming.weaponRoot = gun.aim;
  aiming.layerMask = kTargets;
  aiming.lerpSpeed = 0.25f;
}

}  // namespace

HeldWeapon HoldThrowable(SceneObject& root, WeaponId id, const Throwable& throwable) {
  AddWeaponRoot(root, id, InputTutorialId::Tap);
  PlaceInHand(root, kThrowingHand);
  AmmunitionFire& fire = AddFire(root, throwable.ammunition);
  // Hangs straight from the root, so neither the sway nor the kick moves the point where shots
  // start.
  fire.start = root.AddChild("Muzzle");

  // The pause is 0.05 plus half the rearm time: 0.25 for the iron's 0.4 and 0.4 for the grenade's
  // 0.7.
  const Kick nextOne{.offset = {0.15f, -0.45f, 0},
                     .angles = {0, 0, -70},
                     .scale = Vec3(0.01f),
                     .pause = 0.05f + throwable.rearmTime / 2,
                     .duration = 0.22f};
  SceneObject& view = AddTurned(AddKicked(AddSway(root), fire, nextOne), "View", throwable.angles);
  view.SetLocalScale(Vec3(throwable.scale));
  const HeldWeapon weapon{root, root, view, *fire.start, fire};
  FireOnTaps(weapon);
  return weapon;
}

// A lob rises as fast as its target is above the muzzle's own level. Tipping the muzzle down adds
// the lift that gravity will take, and more of it for a target that is further off.
void AimLob(const HeldWeapon& weapon, float flightTime) {
  // The fall within the flight time, set against the throwing distance, gives the tip: a drop of
  // 2.8 over 5.6 is 30 degrees. The drop must not exceed kThrowingDistance, as the arcsine has no
  // value above 1.
  const float drop = -kGravity.y * flightTime * flightTime / 2;
  const float tip = glm::degrees(std::asin(drop / kThrowingDistance));
  weapon.muzzle.SetLocalRotation(AngleAxis(tip, kRight));
}

HeldWeapon HoldGun(SceneObject& root, WeaponId id, const Gun& gun) {
  AddWeaponRoot(root, id, gun.hint);
  PlaceInHand(root, kGunHand);
  AmmunitionFire& fire = AddFire(root, gun.ammunition);

  SceneObject& aim = AddTurned(root, "Aim", {0, -6, 0});
  SceneObject& cant = AddTurned(AddSway(aim), "Cant", kGunCant);
  cant.SetLocalScale(Vec3(kGunScale));
  // The cant's scale applies here: a barrel length of 0.5 puts the muzzle 0.4 ahead. The kick is
  // added beside the muzzle, not above it, so recoil leaves the start of the shots alone. It must
  // be set before the return reads it.
  fire.start = cant.AddChild("Muzzle", kForward * gun.barrelLength);
  return {root, aim, AddKicked(cant, fire, gun.recoil), *fire.start, fire};
}

void AddTapTrigger(const HeldWeapon& gun) {
  auto& aiming = gun.root.Add<RotateWeaponOnTap>();
  aiming.weaponRoot = gun.aim;
  aiming.worldTapListener = FireOnTaps(gun);
  aiming.rotationTime = 0.1f;
}

void AddHoldTrigger(const HeldWeapon& gun, float cooldown) {
  FireWhileHeld(gun, gun.root.Add<FireWhileHolding>(), cooldown);
}

void AddHoldTriggerWithMarker(const HeldWeapon& gun, float cooldown) {
  FireWhileHeld(gun, gun.root.Add<FiringWhileHoldingWithPointer>(), cooldown);
}

SceneObject& AddKicked(SceneObject& parent, AmmunitionFire& fire, const Kick& kick) {
  auto& kicked = parent.AddChild("Kick").Add<KickOnFire>();
  kicked.ammunitionFire = fire;
  kicked.kick = kick;
  return kicked.Object();
}

SceneObject& AddMuzzleEffect(const HeldWeapon& gun) {
  SceneObject& effect = gun.muzzle.AddChild("Flash");
  auto& play = effect.Add<PlayVfxOnFire>();
  play.vfx = effect.Add<ParticleSystem>();
  play.ammunitionFire = gun.fire;
  return effect;
}

}  // namespace smithereens
