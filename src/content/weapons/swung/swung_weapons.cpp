/*
 * Defines the five swung weapons and registers a builder for each. A builder calls AddSwing for
 * the common rig and then fills the parts it gets back: models on the view, colliders on the edge,
 * damage on the striker and effect layers on the impact. What sets the weapons apart is mostly
 * numbers: heft, push, rewards, and how often and how deeply they bite. The drawn weapon also
 * wires up a DrawWeaponBuilder, which needs a renderer, an outline and collider parents to work
 * on.
 */
#include "content/effects/effect_layers.h"
#include "content/ui/palette.h"
#include "content/weapons/swung/swung_builder.h"
#include "content/weapons/swung/swung_models.h"
#include "content/weapons/weapons.h"
#include "core/helpers/layers.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "puppet/damage/segment_damage.h"
#include "weapons/drawn/draw_weapon.h"
#include "weapons/drawn/tube_renderer.h"
#include "weapons/effects/flourishes.h"
#include "weapons/swung/swung_weapon.h"

namespace smithereens {
namespace {

constexpr Color kLaserPink = Rgb(0xFF4FD0);
constexpr Color kCrayon = Palette::kOrange;  // As in the draw window.

// Damage that breaks shards off one by one, two passes to a shard, from each limb that it acts on.
template <class Damage>
Damage& AddSegmentBites(SceneObject& striker, int passes) {
  // Goes on the striker because AddSwing has put the DamageEvent there. At two passes to a shard,
  // 4 passes break two shards from a limb, 18 break nine, and a single pass needs a second one to
  // finish the shard. The reference is returned so that the caller can set the cooldown or period
  // that only some damage types have.
  auto& damage = striker.Add<Damage>();
  damage.layerMask = LayerMaskUtility::BodySegment();
  damage.fragmentsCount = passes;
  damage.resetFragmentsCooldown = true;
  return damage;
}

// Motes that drift off the whole length of the blade.
void AddEmbers(SceneObject& view) {
  // No component starts this layer, unlike those of the impact, so it has to play on enable. At 26
  // a second for up to 0.6 seconds some 16 motes are out at once, well within the capacity.
  AddLayer(view, ParticleMesh::Twinkle,
           {.material = Material::Additive(),
            .rate = 26,
            .duration = 1,
            .loops = true,
            .playsOnEnable = true,
            .capacity = 24,
            .offset = {0, 0, 3},
            .box = {0.1f, 0.1f, 1.7f},
            .speed = {0.1f, 0.5f},
            .lifetime = {0.3f, 0.6f},
            .gravity = -1,
            .size = {0.06f, 0.13f},
            .growIn = 0.2f,
            .shrinkOut = 0.6f,
            .colors = {kLaserPink, kWhite}});
}

// The drawing stands upright on the pencil's point, facing the player.
void AddDrawing(DrawWeaponBuilder& builder, const SwungParts& parts) {
  SceneObject& stroke = parts.striker.AddChild("Stroke", kForward * kStrikeDistance);
  stroke.SetLayer(LayerUtility::Weapon());
  stroke.SetLocalRotation(FromEuler({90, 0, 0}));
  auto& tube = stroke.Add<TubeRenderer>();
  tube.meshRenderer = stroke.Add<MeshRenderer>(
      nullptr, Material{.color = kCrayon, .glow = 0.4f, .doubleSided = true});
  tube.radiusOne = 0.1f;
  tube.coordinateScale = 380;
  builder.tubeRenderer = tube;
  builder.outline = stroke.Add<LineRenderer>();
  // The points are local to the stroke, so the outline swings along with it.
  builder.outline->useWorldSpace = false;
  builder.outline->width = 0.29f;
  builder.outline->material = Material::Unlit(Palette::kInk);

  builder.adjust = stroke.Add<DrawWeaponAdjust>();
  builder.adjust->renderer = tube.meshRenderer;
  // The same distance at which the stroke was placed above; the two have to agree.
  builder.adjust->offsetZ = kStrikeDistance;

  // The breaking boxes are as deep as the arena; the shoving ones are small enough to let them
  // bite.
  auto& colliders = stroke.Add<DrawWeaponColliderSetup>();
  colliders.colliderScale = 0.28f;
  colliders.colliderCount = 16;
  // Both collider parents hang from the edge and not from the stroke, so that they are switched
  // off with it when the finger lifts. The stroke itself stays visible.
  colliders.meshColliderParent = parts.edge.AddChild("Breakers");
  colliders.meshColliderParent->SetLocalScale({1, 1, 18});
  colliders.bodyColliderParent = parts.edge.AddChild("Shovers");
  colliders.bodyColliderParent->SetLocalScale(Vec3(0.5f));
  builder.colliderSetup = colliders;
}

// Heavy and blunt: it winds up, overshoots, and sends the puppet flying.
void BuildBat(SceneObject& root) {
  // For a spring of unit mass critical damping would be 2 * sqrt(260), about 32. The damping here
  // is half of that, which is where the overshoot comes from.
  const SwungParts bat = AddSwing(
      root, {.id = WeaponId::Baseball_Bat,
             .heft = {.stiffness = 260, .damping = 16},
             .rewards = {.coins = 3, .haptic = HapticPresetType::HeavyImpact, .cooldown = 0.25f},
             .unpin = 10,
             .push = 290,
             .lift = 0.3f,
             .trail = Rgb(0xFFF1D0, 0.6f)});
  AddShape(bat.view, "Bat", BatModel);
  AddStraightEdge(bat, 0.3f);
  // Bites may follow each other after 0.1 seconds but pay only every 0.25, so a quick second bite
  // breaks shards without earning coins.
  AddSegmentBites<DamageSegmentAfterCollisionWithCooldown>(bat.striker, 4).cooldown = 0.1f;
  AddFlash(bat.impact, ParticleMesh::Bang, 0.6f);
  AddRing(bat.impact, 0.9f, kWhite);
  AddStars(bat.impact, ParticleMesh::Star, 5, 1, {Rgb(0xFFD23A), kWhite});
}

// Light and keen: it leads with its edge and slices through without felling.
void BuildSword(SceneObject& root) {
  const SwungParts sword = AddSwing(
      root, {.id = WeaponId::Sword,
             .heft = {.stiffness = 900, .damping = 44, .edgeTurn = 16},
             .rewards = {.coins = 6, .haptic = HapticPresetType::RigidImpact, .cooldown = 0.15f},
             .unpin = 0.5f,
             .push = 70,
             .lift = 0,
             .trail = Rgb(0xD5F3FF, 0.9f)});
  AddShape(sword.view, "Sword", SwordModel);
  AddStraightEdge(sword, 0.14f);
  // Has no cooldown to set. Rewards still wait 0.15 seconds between hits.
  AddSegmentBites<DamageSegmentAfterCollision>(sword.striker, 2);

  ParticleSettings& slash = AddFlash(sword.impact, ParticleMesh::Streak, 0.22f);
  slash.facing = Facing::Velocity;
  slash.direction = kRight;
  slash.spread = {10, 35};
  // A particle that faces along its velocity needs some velocity to face along, even in a flash
  // that hardly travels.
  slash.speed = Vec2(1);
  slash.stretch = 6;
  AddFlash(sword.impact, ParticleMesh::Twinkle, 0.5f);
  AddSparks(sword.impact, 5, 0.7f, {kWhite, Rgb(0x9FE3FF)});
}

// Slow and deep: each peck takes a chunk, and the head kicks up for the next.
void BuildPickaxe(SceneObject& root) {
  const SwungParts pick = AddSwing(
      root, {.id = WeaponId::Pick,
             .heft = {.stiffness = 300, .damping = 22, .edgeTurn = 9, .recoil = {0, 4.5f, 0}},
             .rewards = {.coins = 22,
                         .experience = 3,
                         .haptic = HapticPresetType::HeavyImpact,
                         .cooldown = 0.25f},
             .unpin = 2,
             .push = 160,
             .lift = 0,
             .trail = Rgb(0xC3CCE8, 0.6f)});
  AddShape(pick.view, "Pickaxe", PickaxeModel);
  AddStraightEdge(pick, 0.25f);
  // Nine shards at a time, which is why the wait is long. At 0.3 seconds it outlasts the reward
  // cooldown of 0.25, so two bites that far apart both pay.
  AddSegmentBites<DamageSegmentAfterCollisionWithCooldown>(pick.striker, 18).cooldown = 0.3f;
  AddFlash(pick.impact, ParticleMesh::Twinkle, 0.9f, Rgb(0xFFE9A0));
  AddSparks(pick.impact, 10, 1.1f, {Rgb(0xFFD23A), Rgb(0xFF9A2E)});
  AddCloud(pick.impact, 4, 0.45f, {Rgb(0xE6DCD0)});
  AddDebris(pick.impact, ParticleMesh::Chip, 6, 4, 0.08f).colors = {Rgb(0xAEBDD6), Rgb(0x7C86A8)};
}

// Weightless: it burns for as long as it touches, swung or not.
void BuildLaserBlade(SceneObject& root) {
  const SwungParts laser = AddSwing(
      root, {.id = WeaponId::Jedi_Saber,
             .heft = {.stiffness = 700, .damping = 46},
             .rewards = {.coins = 16, .haptic = HapticPresetType::SoftImpact, .cooldown = 0.1f},
             .unpin = 0.4f,
             .push = 30,
             .lift = 0,
             .trail = WithAlpha(kLaserPink, 0.9f)});
  AddShape(laser.view, "LaserHilt", LaserHiltModel);
  AddShape(laser.view, "LaserCore", LaserCoreModel);
  // The sleeves carry their opacity in their paint and need a blending material for it to show.
  // The tremble sits on the halo alone, so the core keeps still inside it, and the view's own slow
  // bobbing is left undisturbed.
  auto& hum = AddShape(laser.view, "LaserHalo", LaserHaloModel, {.blend = Blend::Translucent})
                  .Object()
                  .Add<Bobbing>();
  hum.period = 0.07f;
  hum.reach = {0.008f, 0.008f, 0.04f};
  AddEmbers(laser.view);

  AddStraightEdge(laser, 0.2f);
  // One pass every 0.13 seconds makes a shard about every 0.26 while the blade rests on a limb.
  // The reward cooldown of 0.1 is shorter than the period, so successive burns all pay.
  auto& burn = AddSegmentBites<DamageSegmentWhileCollisionWithPeriod>(laser.striker, 1);
  burn.period = 0.13f;
  burn.cooldown = 0.02f;
  // The observer was put on the striker by AddStriker, inside AddSwing, so this line has to come
  // after that call.
  laser.striker.Add<ContinuousPuppetFX>().observer = laser.striker.Get<CollisionObserver>();
  AddGlow(laser.impact, 0.9f, kLaserPink);
  AddSparks(laser.impact, 7, 0.9f, {kWhite, kLaserPink, Rgb(0xFFD23A)});
  AddCloud(laser.impact, 2, 0.4f, {Rgb(0x5A5170), Rgb(0x7A7190)}).drift = kUp * 5.f;
}

// Whatever the player drew, wobbling on the point of a pencil.
void BuildDrawnWeapon(SceneObject& root) {
  // First, so that it builds before the pivot turns to its resting pose.
  auto& builder = root.Add<DrawWeaponBuilder>();
  // The rewards name no coins or experience, so the defaults of 1 apply. The damping of 15 is
  // little over a third of the critical 41 for a unit mass, hence the wobble.
  const SwungParts drawn =
      AddSwing(root, {.id = WeaponId::DrawWeapon,
                      .heft = {.stiffness = 420, .damping = 15},
                      .rewards = {.haptic = HapticPresetType::MediumImpact, .cooldown = 0.25f},
                      .unpin = 1.5f,
                      .push = 90,
                      .lift = 0.3f,
                      .trail = WithAlpha(kCrayon, 0.55f),
                      .restingAngles = {-2, -19, 0}});
  AddShape(drawn.view, "Pencil", PencilModel);
  AddDrawing(builder, drawn);
  AddSegmentBites<DamageSegmentAfterCollisionWithCooldown>(drawn.striker, 4).cooldown = 0.08f;
  AddFlash(drawn.impact, ParticleMesh::Splash, 0.45f, kCrayon);
  AddDrops(drawn.impact, 6, 4, kCrayon);
}

}  // namespace

// Builds nothing yet: the functions are stored under their weapon's path. A new weapon needs a
// line here as well as its builder.
void RegisterSwungWeapons(TemplateLibrary& library) {
  RegisterWeapon(library, WeaponId::Baseball_Bat, BuildBat);
  RegisterWeapon(library, WeaponId::Sword, BuildSword);
  RegisterWeapon(library, WeaponId::Pick, BuildPickaxe);
  RegisterWeapon(library, WeaponId::Jedi_Saber, BuildLaserBlade);
  RegisterWeapon(library, WeaponId::DrawWeapon, BuildDrawnWeapon);
}

}  // namespace smithereens
