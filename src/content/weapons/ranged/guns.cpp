/*
 * Builds three guns, each with what it fires: a toy pistol and its darts, a rifle and its bullets,
 * a launcher and its rockets. A gun's builder sets recoil, trigger, model and muzzle effect; its
 * round's builder sets flight, harm and ending. They share nothing but an ammunition id, through
 * which the library joins them.
 */
#include "content/weapons/ranged/ammunition_parts.h"
#include "content/weapons/ranged/held_parts.h"
#include "content/weapons/ranged/ranged_models.h"
#include "content/weapons/weapons.h"

namespace smithereens {
namespace {

using enum ParticleMesh;
using enum HapticPresetType;

constexpr Color kCream = Rgb(0xFFFBD8);
constexpr Color kYellow = Rgb(0xFFCB35);
constexpr Color kOrange = Rgb(0xFF8A24);
constexpr Color kRed = Rgb(0xF5424F);
constexpr Color kBlue = Rgb(0x2FA8F5);
constexpr Color kSmoke = Rgb(0xE6E0F5);

// The next round shows in the barrel, and slides out again after every shot.
void AddLoadedRound(const HeldWeapon& gun, const std::string& name, Shape (*model)(), float reach,
                    float pause) {
  // At the shot the round drops back by 0.25 and shrinks almost to nothing, then returns in 0.15
  // seconds after the pause. For the launcher that is 0.35 + 0.15 = 0.5, as long as its recoil, so
  // the new rocket is in place when the gun comes to rest.
  const Kick reload{
      .offset = {0, 0, -0.25f}, .scale = Vec3(0.01f), .pause = pause, .duration = 0.15f};
  // Hangs below the view, so the round also follows the recoil of the gun.
  AddShape(AddKicked(gun.view.AddChild("Round", kForward * reach), gun.fire, reload), name, model);
}

void BuildToyPistol(SceneObject& root) {
  const HeldWeapon gun = HoldGun(
      root, WeaponId::Toy_Pistol,
      {.ammunition = AmmunitionId::ToyPistolBullet,
       .barrelLength = 0.62f,
       .recoil = {.offset = {0, 0, -0.1f}, .angles = {-16, 0, 0}, .scale = {1.12f, 1.12f, 0.85f}}});
  AddTapTrigger(gun);
  AddShape(gun.view, "ToyPistol", ToyPistolModel);
  AddLoadedRound(gun, "Dart", DartModel, 0.7f, 0.06f);

  SceneObject& pop = AddMuzzleEffect(gun);
  AddRing(pop, 0.3f, kWhite);
  // Scales the size AddStars has chosen, both ends of its range alike.
  AddStars(pop, Star, 3, 0.3f, {kYellow, kRed, kBlue}).size *= 0.6f;
}

// It goes on with a plop and stays, until the puppet bristles with them.
void BuildDart(SceneObject& root) {
  // The long life is for the time spent stuck, not for the flight. It counts from launch, so a
  // dart that took 0.5 seconds to arrive stays for about 4.
  const Piece dart = MakeShot(root, 26, {.radius = 0.12f, .lifetime = 4.5f});
  SceneObject& model = AddShape(dart.view, "Dart", DartModel).Object();
  // Enlarges the model only; the collider keeps its radius of 0.12.
  model.SetLocalScale(Vec3(1.25f));
  model.SetLocalRotation(AngleAxis(22, kRight));  // Askew, or only its tail would show.
  // The tilt above is on the model and the spin on its parent, the view, so neither overwrites the
  // other. The flag replaces the false that AddSpin sets.
  AddSpin(dart, kForward, 20).needLastRotation = true;
  AddTrail(dart, Ring, 45, 0.11f, 0.2f, {WithAlpha(kWhite, 0.8f)}).endSize = 1.8f;
  AddHarm(root, {.passes = 6, .push = 110, .rewards = {.coins = 3, .haptic = Selection}});
  StickOnImpact(dart);

  SceneObject& plop = AddImpactEffect(dart, kOnAnything);
  AddRing(plop, 0.5f, kBlue);
  AddStars(plop, Star, 3, 0.5f, {kYellow, kRed, kBlue});
}

void AddSpentCartridges(SceneObject& effect, float barrelLength) {
  ParticleSettings& brass = AddDebris(effect, Chip, 1, 1, 0.04f);
  // Replaces the chip that AddDebris was given; the other settings are then fitted to a cartridge.
  brass.mesh = MeshOf(effect, "Cartridge", CartridgeModel);
  // Cartridges of several shots are in the air together while the trigger is held, so there must
  // be room for more than one.
  brass.capacity = 8;
  // The effect sits at the muzzle, so the barrel's length is taken off to get back to the breech:
  // 0.15 - 0.88 = -0.73 for the rifle.
  brass.offset = {0, 0.08f, 0.15f - barrelLength};
  brass.direction = kRight;
  brass.spread = {0, 25};
  brass.speed = {0.7f, 1.2f};
  brass.drift = kUp * 2.6f;
  brass.lifetime = Vec2(0.6f);
  brass.castsShadows = false;
}

void BuildRifle(SceneObject& root) {
  // Named because the gun and its cartridges must use the same length, or the brass would leave
  // from the wrong place.
  constexpr float kBarrelLength = 0.88f;
  const HeldWeapon gun =
      HoldGun(root, WeaponId::AK,
              {.ammunition = AmmunitionId::AKBullet,
               .hint = InputTutorialId::Hold,
               .barrelLength = kBarrelLength,
               .recoil = {.offset = {0, 0, -0.09f}, .angles = {-3, 0, 2}, .duration = 0.14f}});
  AddHoldTriggerWithMarker(gun, 0.095f);
  AddShape(gun.view, "Rifle", RifleModel);

  SceneObject& flash = AddMuzzleEffect(gun);
  AddFlash(flash, Bang, 0.26f).lifetime = Vec2(0.075f);
  AddSpentCartridges(flash, kBarrelLength);
}

void BuildBullet(SceneObject& root) {
  // Keeps the default radius of 0.06 and flies 48 units at most.
  const Piece bullet = MakeShot(root, 48, {.lifetime = 1});
  AddShape(bullet.view, "Tracer", TracerModel).castsShadows = false;
  AddHarm(root,
          {.passes = 3, .shatters = true, .push = 55, .unpin = 0.5f, .rewards = {.coins = 7}});
  // The two masks do not overlap, so each surface gets its own effect and a limb does not throw up
  // dust as well.
  AddImpactEffect(bullet, kOnPuppet, FxId::BulletExplosion);
  AddImpactEffect(bullet, kOnScenery, FxId::EnvironmentHit);
  VanishOnImpact(bullet, 0.02f);
}

void BuildLauncher(SceneObject& root) {
  const HeldWeapon gun =
      HoldGun(root, WeaponId::Grenade_Laucher,
              {.ammunition = AmmunitionId::LaunchGrenade,
               .barrelLength = 0.62f,
               .recoil = {.offset = {0, 0, -0.3f}, .angles = {-18, 0, 0}, .duration = 0.5f}});
  AddTapTrigger(gun);
  AddShape(gun.view, "Launcher", LauncherModel);
  AddLoadedRound(gun, "Rocket", RocketModel, 0.57f, 0.35f);

  SceneObject& whoosh = AddMuzzleEffect(gun);
  AddFlash(whoosh, Bang, 0.42f);
  // Blows out of the back: the muzzle is 0.62 ahead, so -1.1 ends up 0.48 behind the gun's origin.
  AddCloud(whoosh, 6, 0.3f, {kWhite, kSmoke}).offset.z = -1.1f;
}

// Fire and a rope of smoke, then a tight, hard blast that sends the puppet flying.
void BuildRocket(SceneObject& root) {
  const Piece rocket = MakeShot(root, 17, {.radius = 0.14f, .lifetime = 2});
  AddShape(rocket.view, "Rocket", RocketModel);
  AddSpin(rocket, kForward, 16);
  // Subtracted and not assigned, since AddTrail has already set the offset to half a stride back.
  // The fire starts 0.35 behind the rocket, and the smoke 0.6, behind the fire.
  AddTrail(rocket, Puff, 110, 0.13f, 0.08f, {kYellow, kOrange, kCream}).offset.z -= 0.35f;
  ParticleSettings& smoke = AddTrail(rocket, Puff, 55, 0.055f, 0.5f, {kWhite, kSmoke});
  // Replaces the whole translucent material, not just its glow.
  smoke.material = {.glow = 0.5f};
  smoke.offset.z -= 0.6f;
  smoke.speed = {0.1f, 0.35f};
  smoke.endSize = 1.9f;
  // The rocket has no harm of its own. Its collider of 0.14 only sets off the blast, which reaches
  // 0.9 and pays its 170 coins once, as ExplodeOnImpact sets the reward cooldown.
  ExplodeOnImpact(rocket, FxId::GrenadeLauncherExplosion, 0.9f,
                  {.passes = 7,
                   .shatters = true,
                   .push = 300,
                   .unpin = 5,
                   .rewards = {.coins = 170, .experience = 10, .haptic = HeavyImpact}});
}

}  // namespace

// Each weapon stands next to the ammunition it names; a round left out here would leave its gun
// with an id that this function has not registered.
void RegisterGuns(TemplateLibrary& library) {
  RegisterWeapon(library, WeaponId::Toy_Pistol, BuildToyPistol);
  RegisterAmmunition(library, AmmunitionId::ToyPistolBullet, BuildDart);
  RegisterWeapon(library, WeaponId::AK, BuildRifle);
  RegisterAmmunition(library, AmmunitionId::AKBullet, BuildBullet);
  RegisterWeapon(library, WeaponId::Grenade_Laucher, BuildLauncher);
  RegisterAmmunition(library, AmmunitionId::LaunchGrenade, BuildRocket);
}

}  // namespace smithereens
