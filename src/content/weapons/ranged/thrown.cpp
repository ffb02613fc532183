/*
 * Builds four throwables, each as a pair: the weapon in the hand and the shot that leaves it. The
 * two halves are joined by an AmmunitionId, which the held weapon's fire component carries and
 * under which the shot's builder is registered. RegisterThrownWeapons hands both halves to the
 * library. The ball and the knife are made as shots, while the iron and the grenade are lobs whose
 * hand and flight have to agree on the time in the air.
 */
#include "content/weapons/ranged/ammunition_parts.h"
#include "content/weapons/ranged/held_parts.h"
#include "content/weapons/ranged/ranged_models.h"
#include "content/weapons/weapons.h"
#include "weapons/effects/movement.h"

namespace smithereens {
namespace {

using enum ParticleMesh;
using enum HapticPresetType;

constexpr Color kFelt = Rgb(0xDDF55A);
constexpr Color kSpark = Rgb(0xFFCB35);
constexpr Color kGlint = Rgb(0xEAF4FF);

// Seconds in the air.
constexpr float kIronFlight = 0.5f;
// Used for both AimLob and MakeLob, which must get the same time, or the muzzle would be tipped
// for another arc. The drop grows with the square: 0.6 seconds need 1.44 times the drop of the
// iron's 0.5.
constexpr float kGrenadeFlight = 0.6f;

void BuildTennisBall(SceneObject& root) {
  const HeldWeapon held = HoldThrowable(
      root, WeaponId::Tennis_Ball, {.ammunition = AmmunitionId::TennisBall, .angles = {20, 0, 30}});
  AddShape(held.view, "TennisBall", TennisBallModel);
  auto& twirl = root.Add<RotationComponent>();
  // Turns the view alone. The muzzle hangs from the root, so the twirl does not disturb the throw.
  twirl.target = held.view;
  twirl.axis = kUp;
  twirl.speed = 40;
}

// A fast serve that raps a limb and then bounces all over the room.
void BuildServedBall(SceneObject& root) {
  // The collider takes its radius from the model's constant, so the ball bounces where its felt is
  // seen.
  const Piece ball = MakeShot(
      root, 19, {.radius = kTennisBallRadius, .lifetime = 3, .mass = 0.03f, .bounciness = 0.75f});
  ball.body.drag = 0.5f;
  // Gravity waits for the first contact, so the serve goes straight where it was aimed and drops
  // only afterwards.
  ball.On<EnableGravityAfterCollision>(kOnAnything).body = ball.body;
  AddShape(ball.view, "TennisBall", TennisBallModel);
  AddSpin(ball, kRight, 14);
  AddTrail(ball, Glow, 150, 0.22f, 0.16f, {WithAlpha(kFelt, 0.6f)});
  AddHarm(root, {.passes = 5,
                 .push = 45,
                 .unpin = 0.4f,
                 .cooldown = 0.4f,
                 .rewards = {.haptic = SoftImpact}});

  SceneObject& thwack = AddImpactEffect(ball, kOnPuppet);
  AddRing(thwack, 0.6f, kFelt);
  AddSparks(thwack, 5, 0.6f, {kFelt, kWhite});
  // The threshold keeps weak touches from setting off the effect, which matters for a ball that
  // goes on bouncing. The heavier iron has a higher one.
  AddImpactEffect(ball, kOnScenery, FxId::EnvironmentHit).minCollisionPowerForSpawn = 0.36f;
}

void BuildKnife(SceneObject& root) {
  const HeldWeapon held =
      HoldThrowable(root, WeaponId::Knife,
                    {.ammunition = AmmunitionId::Knife, .angles = {-48, -70, 0}, .scale = 0.72f});
  AddShape(held.view, "Knife", KnifeModel);
}

// It cartwheels on the slant, so that its side shows, and sticks point first.
void BuildThrownKnife(SceneObject& root) {
  const Piece knife = MakeShot(root, 17, {.radius = 0.1f, .lifetime = 3.5f});
  knife.view.SetLocalRotation(FromEuler({-50, -50, 0}));
  // The model has its own pose below the view. The view's angles set the slant of the cartwheel,
  // and these set how the knife lies within it, so the two can be tuned apart.
  SceneObject& model = AddShape(knife.view, "Knife", KnifeModel).Object();
  model.SetLocalPosition({0.1f, 0.08f, -0.22f});
  model.SetLocalRotation(FromEuler({20, -28, -40}));
  AddSpin(knife, kRight, 32).needLastRotation = true;
  AddTrail(knife, Twinkle, 50, 0.13f, 0.22f, {kGlint}).radius = {0.1f, 0.25f};
  AddHarm(
      root,
      {.passes = 5, .shatters = true, .push = 70, .rewards = {.coins = 2, .haptic = RigidImpact}});
  StickOnImpact(knife);

  // One effect for the puppet and the scenery alike, unlike the ball and the iron, which tell them
  // apart.
  SceneObject& slash = AddImpactEffect(knife, kOnAnything);
  AddFlash(slash, Twinkle, 0.42f, kGlint);
  AddSparks(slash, 5, 0.6f, {kGlint, kSpark});
}

void BuildIron(SceneObject& root) {
  const HeldWeapon held = HoldThrowable(root, WeaponId::Iron,
                                        {.ammunition = AmmunitionId::Iron,
                                         .angles = {-14, -62, 0},
                                         .scale = 0.72f,
                                         .rearmTime = 0.4f});
  AimLob(held, kIronFlight);
  AddShape(held.view, "Iron", IronModel);

  // Hangs from the view, so the steam goes along with the iron when a throw kicks it out of sight.
  // It loops from the moment it is enabled, and the capacity allows no more than four puffs at
  // once.
  ParticleSettings& steam = AddCloud(held.view, 0, 0.14f, {kWhite});
  steam.offset = {0, 0, 0.3f};
  steam.rate = 5;
  steam.capacity = 4;
  steam.loops = steam.playsOnEnable = true;
  steam.gravity = -4;
}

// It steams through the air, lands with a clang that leaves stars, and bowls the puppet over.
void BuildLobbedIron(SceneObject& root) {
  const Piece iron = MakeLob(root, kIronFlight, {.radius = 0.17f, .lifetime = 2.6f, .mass = 0.5f});
  // The box follows the model, which faces +Z: 0.4 across, 0.36 high and 0.66 long, slightly
  // inside the sole's 0.42 by 0.72. With its flat sides it can land and rest like an iron.
  iron.shell.Add<BoxCollider>().size = {0.4f, 0.36f, 0.66f};
  // The yaw of -62 is the one it has in the hand.
  iron.shell.SetLocalRotation(FromEuler({-35, -62, 0}));
  // The body itself gets the tumble, where the other three use AddSpin, so collisions can change
  // it.
  iron.body.SetAngularVelocity({-3, 0, -4});
  iron.body.bounciness = 0.15f;
  AddShape(iron.view, "Iron", IronModel);
  AddTrail(iron, Puff, 40, 0.1f, 0.4f, {kWhite}).material = {.glow = 0.6f};
  AddHarm(root, {.passes = 14,
                 .shatters = true,
                 .push = 260,
                 .unpin = 5,
                 .cooldown = 0.12f,
                 .rewards = {.coins = 11, .experience = 3, .haptic = HeavyImpact}});

  SceneObject& clang = AddImpactEffect(iron, kOnPuppet);
  AddRing(clang, 1, kWhite);
  AddStars(clang, Star, 5, 0.9f, {kSpark});
  AddImpactEffect(iron, kOnScenery, FxId::EnvironmentHit).minCollisionPowerForSpawn = 1.5f;
}

void BuildGrenade(SceneObject& root) {
  const HeldWeapon held = HoldThrowable(root, WeaponId::Grenade,
                                        {.ammunition = AmmunitionId::Grenade,
                                         .angles = {0, 0, -12},
                                         .scale = 0.85f,
                                         .rearmTime = 0.7f});
  AimLob(held, kGrenadeFlight);
  AddShape(held.view, "Grenade", GrenadeModel);
}

// A high, fizzing arc, and a wide blast that strips every limb near it.
void BuildLobbedGrenade(SceneObject& root) {
  const Piece grenade =
      MakeLob(root, kGrenadeFlight, {.radius = 0.2f, .lifetime = 2, .mass = 0.1f});
  AddShape(grenade.view, "Grenade", GrenadeModel);
  AddSpin(grenade, {1, 0, 1}, 11);
  ParticleSettings& fuse = AddTrail(grenade, Twinkle, 70, 0.13f, 0.3f, {kSpark, Rgb(0xFF8A24)});
  fuse.speed = {0.4f, 1.2f};
  // The harm goes to the blast. The grenade has no AddHarm of its own, so all of its damage
  // depends on this call.
  ExplodeOnImpact(grenade, FxId::GrenadeExplosion, 1.3f,
                  {.passes = 5,
                   .shatters = true,
                   .push = 190,
                   .unpin = 5,
                   .rewards = {.coins = 55, .experience = 7, .haptic = HeavyImpact}});
}

}  // namespace

// Both halves of a pair belong here: the ids have to match those given to HoldThrowable.
void RegisterThrownWeapons(TemplateLibrary& library) {
  RegisterWeapon(library, WeaponId::Tennis_Ball, BuildTennisBall);
  RegisterAmmunition(library, AmmunitionId::TennisBall, BuildServedBall);
  RegisterWeapon(library, WeaponId::Knife, BuildKnife);
  RegisterAmmunition(library, AmmunitionId::Knife, BuildThrownKnife);
  RegisterWeapon(library, WeaponId::Iron, BuildIron);
  RegisterAmmunition(library, AmmunitionId::Iron, BuildLobbedIron);
  RegisterWeapon(library, WeaponId::Grenade, BuildGrenade);
  RegisterAmmunition(library, AmmunitionId::Grenade, BuildLobbedGrenade);
}

}  // namespace smithereens
