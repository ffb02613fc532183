/*
 * Builds the electric gun, the plasma cannon and their ammunition, and a gob of acid, then
 * registers each builder under its id. A weapon names its ammunition only by id, so the two halves
 * meet through the library. The builders start from HoldGun or MakeShot and add shapes, particles,
 * harm and an ending to what these return.
 */
#include "content/weapons/ranged/ammunition_parts.h"
#include "content/weapons/ranged/held_parts.h"
#include "content/weapons/ranged/ranged_models.h"
#include "content/weapons/weapons.h"
#include "weapons/effects/movement.h"
#include "weapons/ranged/special_shots.h"

namespace smithereens {
namespace {

using enum ParticleMesh;
using enum HapticPresetType;

constexpr Color kIce = Rgb(0x7FE9FF);
constexpr Color kPlasma = Rgb(0x46F0E6);
constexpr Color kViolet = Rgb(0xA070FF);
constexpr Color kAcid = Rgb(0x9BF02E);

// Little bolts that never stop playing about the object.
ParticleSettings& AddCrackle(SceneObject& object, float rate, float reach) {
  // Six places are enough: the faster user emits 40 a second for at most 0.1 seconds, so about 4
  // are alive at once.
  return AddLayer(object, Zigzag,
                  {.material = Material::Unlit(),
                   .rate = rate,
                   .loops = true,
                   .playsOnEnable = true,
                   .capacity = 6,
                   .local = true,
                   .lifetime = {0.06f, 0.1f},
                   .size = Vec2(0.7f, 1) * reach});
}

void BuildZapper(SceneObject& root) {
  const HeldWeapon gun =
      HoldGun(root, WeaponId::Electricity,
              {.ammunition = AmmunitionId::Electricity,
               .hint = InputTutorialId::Hold,
               .barrelLength = 0.56f,
               .recoil = {.angles = {0, 2, 9}, .scale = Vec3(1.06f), .duration = 0.1f}});
  AddHoldTrigger(gun, 0.115f);
  AddShape(gun.view, "Zapper", ZapperModel);
  AddCrackle(gun.muzzle, 16, 0.17f);

  // Plays with the shots, while the crackle above runs on at the muzzle whether or not the gun is
  // fired.
  SceneObject& discharge = AddMuzzleEffect(gun);
  AddGlow(discharge, 0.3f, WithAlpha(kIce, 0.3f));
  AddFlash(discharge, Twinkle, 0.25f);
}

// They follow so closely that they read as one writhing arc.
void BuildBolt(SceneObject& root) {
  // With no mass it is kinematic and flies undeflected, for 38 units at most in its one second.
  const Piece bolt = MakeShot(root, 38, {.radius = 0.12f, .lifetime = 1});
  AddShape(bolt.view, "Bolt", BoltModel).castsShadows = false;
  // So large a turn leaves no visible rotation: the poses go 137, 274, 51 degrees and look like
  // flicker.
  AddSpin(bolt, kForward, 137);
  // Clears the shrinking that AddTrail sets, so the zigzags keep their width to the end.
  AddTrail(bolt, Zigzag, 80, 0.28f, 0.11f, {kWhite}).shrinkOut = 0;
  AddTrail(bolt, Glow, 90, 0.25f, 0.12f, {Rgb(0x2080FF, 0.3f)}).material = Material::Additive();
  AddHarm(root, {.passes = 5, .rewards = {.coins = 15, .haptic = RigidImpact}});
  root.Add<AddElectricityEffectAfterDamage>();
  AddImpactEffect(bolt, kOnAnything, FxId::Shock);
  VanishOnImpact(bolt, 0.08f);
}

void BuildPlasmaCannon(SceneObject& root) {
  const HeldWeapon gun = HoldGun(root, WeaponId::BFG,
                                 {.ammunition = AmmunitionId::BFG,
                                  .barrelLength = 0.75f,
                                  .recoil = {.offset = {0, 0, -0.22f},
                                             .angles = {-9, 0, 0},
                                             .scale = {1.3f, 1.3f, 0.7f},
                                             .duration = 0.6f}});
  AddTapTrigger(gun);
  AddShape(gun.view, "PlasmaCannon", PlasmaCannonModel);

  // Motes are drawn into the horn.
  AddLayer(gun.muzzle, Twinkle,
           {.material = Material::Unlit(),
            .rate = 12,
            .loops = true,
            .playsOnEnable = true,
            .capacity = 8,
            .local = true,
            .radius = Vec2(0.36f),
            .direction = kForward,
            .spread = {30, 85},
            .speed = Vec2(-0.6f),
            .lifetime = Vec2(0.5f),
            .size = {0.04f, 0.06f},
            .growIn = 0.4f,
            .colors = {kPlasma, kWhite}});

  SceneObject& flash = AddMuzzleEffect(gun);
  AddGlow(flash, 0.7f, kPlasma);
  AddRing(flash, 0.6f, kViolet);
}

void AddGlobe(SceneObject& orb, float radius, const Material& material) {
  MeshRenderer& globe = AddShape(orb, "Globe", GlobeModel, material);
  // The scale is the radius, so one model serves every layer of the orb as well as the gob.
  globe.Object().SetLocalScale(Vec3(radius));
  globe.castsShadows = false;
}

// A white heart in a bubble, with rings that whirl about it.
void AddOrbLook(SceneObject& orb, float radius) {
  // The shells are nested from the inside out. For a radius of 0.3 they measure about 0.13, 0.19
  // and 0.3, and the outer two are translucent so that the heart shows through.
  AddGlobe(orb, radius * 0.42f, Material::Unlit());
  AddGlobe(orb, radius * 0.62f, Material::Translucent(WithAlpha(kPlasma, 0.45f)));
  AddGlobe(orb, radius, Material::Translucent(Rgb(0x18C8FF, 0.24f)));
  AddCrackle(orb, 40, radius * 1.15f);

  MeshRenderer& orbits = AddShape(orb, "Orbits", OrbitsModel, Material::Unlit(kViolet));
  orbits.castsShadows = false;
  orbits.Object().SetLocalScale(Vec3(radius * 1.05f));
  auto& whirl = orb.Add<RotationComponent>();
  // Only the rings turn. The component sits on the orb, but its target is their own object.
  whirl.target = orbits.Object();
  whirl.axis = {0.3f, 0.5f, 1};
  whirl.speed = 520;
}

// It drifts in, passes over bare bones, and at the first shard swells to swallow the puppet.
void BuildPlasmaBall(SceneObject& root) {
  constexpr float kRadius = 0.3f;
  // Stops on scenery alone, which is what lets it pass over bones; the puppet halts it through
  // StopMoveAfterDamage below.
  const Piece ball = MakeShot(root, 11, {.lifetime = 3}, kOnScenery);
  AddTrail(ball, Twinkle, 45, 0.1f, 0.4f, {kPlasma, kViolet, kWhite}).radius = {0.1f, kRadius};

  // The orb has a body and observer of its own, apart from the small collider on the shell. Harm
  // is dealt here, so the actions that follow damage must be added to the orb and not to the root.
  SceneObject& orb = AddHarmfulBall(
      ball.shell, "Orb", kRadius,
      {.passes = 3,
       .shatters = true,
       .push = 60,
       .unpin = 3,
       .rewards = {.coins = 60, .experience = 7, .haptic = HeavyImpact, .cooldown = 0.1f}});
  AddOrbLook(orb, kRadius);
  orb.Add<StopMoveAfterDamage>().move = ball.move;
  auto& swell = orb.Add<BfgAfterDamage>();
  swell.root = root;
  // Scales the orb as a whole, so collider and look grow together: 0.3 x 4.8 reaches 1.44. Growing
  // and shrinking take 0.65 seconds in all.
  swell.scalePart = orb;
  swell.maxScale = 4.8f;
  swell.growthDuration = 0.45f;
  swell.reductionDuration = 0.2f;

  SceneObject& fizzle = ball.frame.AddChild("Fizzle");
  // It must play on enable, because DetonateOnImpact keeps its object inactive until the ball
  // meets scenery.
  AddRing(fizzle, 1.3f, kPlasma).playsOnEnable = true;
  DetonateOnImpact(ball, kOnScenery, FxId::Shock, fizzle);
}

// A gob that sprays for as long as the finger is down, and eats at whatever it spatters.
void BuildAcid(SceneObject& root) {
  const Piece gob = MakeShot(root, 14, {.radius = 0.15f, .lifetime = 2});
  // The same 0.15 as the collider, so what is seen is what strikes.
  AddGlobe(gob.view, 0.15f, {.color = kAcid, .glow = 0.5f});
  AddTrail(gob, Ring, 30, 0.08f, 0.35f, {kAcid}).gravity = -3;
  AddHarm(root, {.passes = 6, .rewards = {.coins = 3, .haptic = SoftImpact}});
  VanishOnImpact(gob, 0.3f);

  SceneObject& spray = gob.frame.AddChild("Spray");
  // A count of 0 means the drops do not burst by themselves; the sprayer below feeds them, 2 at a
  // time. The capacity is raised to hold a long press.
  AddDrops(spray, 0, 1.5f, kAcid).capacity = 64;
  auto& sprayer = root.Add<EmmitParticleWhileHold>();
  // AddDrops gives back settings and not the system, so the system is looked up beneath the spray.
  sprayer.particle = spray.FindInChildren<ParticleSystem>();
  sprayer.particles = 2;

  SceneObject& spatter = AddImpactEffect(gob, kOnAnything);
  AddFlash(spatter, Splash, 0.55f, kAcid);
  AddSparks(spatter, 6, 0.6f, {kAcid});
}

}  // namespace

// The ids must agree with the `ammunition` that each weapon names in HoldGun. Acid is registered
// as ammunition alone.
void RegisterEnergyWeapons(TemplateLibrary& library) {
  RegisterWeapon(library, WeaponId::Electricity, BuildZapper);
  RegisterAmmunition(library, AmmunitionId::Electricity, BuildBolt);
  RegisterWeapon(library, WeaponId::BFG, BuildPlasmaCannon);
  RegisterAmmunition(library, AmmunitionId::BFG, BuildPlasmaBall);
  RegisterAmmunition(library, AmmunitionId::Acid, BuildAcid);
}

}  // namespace smithereens
