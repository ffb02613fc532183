/*
 * Builds the tornado weapon by adding components and wiring them to one another. BuildTornado
 * gives the root a finger object, which the input steers, and a factory that runs BuildWhirlwind.
 * The whirlwind glides after the finger and joins a modelled funnel with litter, a catcher that
 * ties the puppet to a moving anchor, and a shredder for its fragments. RadiusAt is the common
 * outline of the veil and the gusts, so a change there moves both.
 */
#include "weapons/special/tornado.h"

#include "content/effects/effect_layers.h"
#include "content/locations/stage.h"
#include "content/weapons/striker_parts.h"
#include "content/weapons/weapons.h"
#include "core/helpers/layers.h"
#include "engine/geometry/solids.h"
#include "engine/render/mesh_renderer.h"
#include "puppet/damage/fragment_damage.h"
#include "weapons/effects/flourishes.h"
#include "weapons/effects/movement.h"
#include "weapons/special/while_hold.h"

namespace smithereens {
namespace {

constexpr int kTiers = 11;
constexpr float kHeight = 4.3f;
constexpr std::uint32_t kPaleBlue = 0xA9CFEF;

// Share 0 is the foot and 1 the top. The radius grows ever faster on the way: 0.14 at the foot,
// about 0.60 halfway up, 1.44 at the top.
float RadiusAt(float share) { return 0.14f + 0.55f * share + 0.75f * share * share; }

// Two streaks of wind that chase each other round a circle of radius 1.
Shape Gusts() {
  Path arc;
  for (const Vec2& point : Arc({1, 1}, 0, 135, 10)) {
    arc.emplace_back(point.x, 0.008f * arc.size(), point.y);
  }
  const Shape gust = Tube(arc, 0.075f, 0.008f, 6);
  return {gust.Painted({kWhite, 0, 0.7f}),
          gust.Turned(0, 180, 0).Painted({Rgb(kPaleBlue), 0, 0.7f})};
}

// A veil, thin enough to see the puppet through.
Shape Funnel() {
  Outline profile;
  // Both ends count, so 11 tiers give 12 rings. The factor 0.88 keeps the veil inside the gusts.
  for (int tier = 0; tier <= kTiers; ++tier) {
    const float share = 1.f * tier / kTiers;
    profile.emplace_back(0.88f * RadiusAt(share), kHeight * share);
  }
  return Lathe(profile, 18).PaintedBy([](Vec3 point) {
    // Three times the angle makes three streaks, and the height term winds them round. The factor
    // has to be whole, or the pattern would break where atan2 jumps from 180 to -180 degrees.
    const float streak = std::sin(3 * std::atan2(point.z, point.x) + 3 * point.y);
    // Still 0.98 halfway up, then it falls to 0 at the rim, so that the veil has no hard upper
    // edge.
    const float thinning = 1 - std::pow(point.y / kHeight, 6.f);
    return Glowing(0xD8ECFF, (0.3f + 0.18f * streak) * thinning);
  });
}

void Spin(SceneObject& object, float degreesPerSecond, Vec3 axis = kUp) {
  auto& spin = object.Add<RotationComponent>();
  spin.target = object;
  spin.axis = axis;
  spin.speed = degreesPerSecond;
}

// The tiers sway one after another, so the funnel snakes; the narrow ones spin fastest.
void AddWhirl(SceneObject& view) {
  view.Add<PopIn>().duration = 0.25f;
  Spin(AddShape(view, "Funnel", Funnel, Material::Translucent()).Object(), 800);
  for (int i = 0; i < kTiers; ++i) {
    // The middle of the tier's band. The lowest sits 0.2 up with a radius of 0.17, the highest 4.1
    // up with a radius of 1.35.
    const float share = (i + 0.5f) / kTiers;
    SceneObject& tier = AddShape(view, "Gusts", Gusts).Object();
    tier.SetLocalPosition(kUp * kHeight * share);
    tier.SetLocalRotation(AngleAxis(67.f * i, kUp));
    // The tiers ask for the same name and so share one cached mesh of radius 1. Their size has to
    // come from the transform.
    tier.SetLocalScale({RadiusAt(share), 0.8f + 0.5f * share, RadiusAt(share)});
    Spin(tier, Lerp(1150.f, 620.f, share));
    auto& sway = tier.Add<Bobbing>();
    sway.reach = {0.13f, 0, 0};
    sway.period = 0.8f;
    sway.phase = -1.2f * share;
  }
}

// Dust boils at its foot, and litter spirals up it.
ParticleSystem& AddLitter(SceneObject& root) {
  SceneObject& litter = root.AddChild("Litter");
  AddLayer(litter, ParticleMesh::Puff,
           {.material = {.glow = 0.5f},
            .rate = 26,
            .duration = 1,
            .loops = true,
            .capacity = 16,
            .radius = {0.1f, 0.3f},
            .spread = {70, 88},
            .speed = {0.8f, 1.6f},
            .lifetime = {0.35f, 0.55f},
            .swirl = 420,
            .size = {0.12f, 0.22f},
            .growIn = 0.25f,
            .shrinkOut = 0.6f,
            .colors = {kWhite, Rgb(0xDCE6F2)}});
  // At 24 a second, living 1.5 seconds at most, about 36 pieces are out at once, which fits the
  // capacity of 40. Raise the rate or the lifetime and the capacity must follow.
  AddLayer(litter, ParticleMesh::Paper,
           {.material = {.glow = 0.45f, .doubleSided = true},
            .facing = Facing::Tumbling,
            .rate = 24,
            .duration = 1,
            .loops = true,
            .capacity = 40,
            .local = true,
            .radius = {0.3f, 0.6f},
            .spread = {80, 90},
            .speed = {0.4f, 0.9f},
            .drift = kUp * 3.2f,
            .lifetime = {1.1f, 1.5f},
            .swirl = 560,
            .spin = {300, 700},
            .size = {0.07f, 0.12f},
            .shrinkOut = 0.2f,
            .colors = {Rgb(0x6BD45A), Rgb(0xFFD23A), Rgb(0xFF8FB1), kWhite}});
  return litter.Add<ParticleSystem>(ParticleSettings{.duration = 1, .loops = true});
}

// What is caught circles the axis, rises and sinks, and tumbles. Nothing above it may be scaled.
SceneObject& AddAnchor(SceneObject& root) {
  // Half of kHeight. The orbit's spin carries the anchor round at 0.25 from the axis, while the
  // anchor's own spin only tumbles it in place.
  SceneObject& orbit = root.AddChild("Orbit", kUp * 2.15f);
  Spin(orbit, 480);
  auto& heave = orbit.Add<Bobbing>();
  heave.reach = kUp * 0.35f;
  heave.period = 1.7f;
  SceneObject& anchor = orbit.AddChild("Anchor", kRight * 0.25f);
  Spin(anchor, 110, kRight);
  return anchor;
}

// As deep as the arena, since the finger steers sideways only.
SceneObject& AddColumn(SceneObject& root, std::string name, int layer, float width) {
  // The offset is local, so the box fills the arena's height and depth only while the root itself
  // has no height or depth.
  SceneObject& column = root.AddChild(std::move(name), kArena.Center());
  column.SetLayer(layer);
  column.Add<Rigidbody>().SetKinematic(true);
  column.Add<TriggerObserver>();
  auto& box = column.Add<BoxCollider>();
  box.isTrigger = true;
  box.size = {width, kArena.Size().y, kArena.Size().z};
  return column;
}

void AddCatcher(TornadoRoot& tornado) {
  SceneObject& root = tornado.Object();
  tornado.attach = root.Add<TornadoAttach>();
  tornado.attach->anchor = AddAnchor(root);
  auto& catcher = AddColumn(root, "Catcher", LayerUtility::PuppetBodyOnly(), 1.2f)
                      .Add<AttachToTornadoAfterTriggerEnter>();
  catcher.layerMask = LayerMaskUtility::PuppetBody();
  catcher.attach = tornado.attach;
}

void AddShredder(SceneObject& root) {
  SceneObject& column = AddColumn(root, "Shredder", LayerUtility::AttachedBodyFragmentOnly(), 1.6f);
  AddHitRewards(column, {.coins = 30, .haptic = HapticPresetType::SoftImpact, .cooldown = 0.12f});
  auto& shred = column.Add<DamageFragmentsWithCounter>();
  shred.layerMask = LayerMask::Of(LayerUtility::AttachedBodyFragment());
  shred.count = 3;
  // Shorter than the reward cooldown of 0.12, so it can bite more often than it pays.
  shred.cooldownPeriod = 0.07f;
}

// It rises where the finger is and glides after it.
void BuildWhirlwind(SceneObject& root, SceneObject& finger) {
  root.SetName("Whirlwind");
  // Without this it would start at its parent's origin and slide across to the finger.
  root.SetLocalPosition(finger.Position());
  auto& follow = root.Add<FollowComponent>();
  follow.Target = finger;
  follow.Lerp = 0.12f;

  SceneObject& view = root.AddChild("View");
  AddWhirl(view);
  root.Add<EnableWhileHold>().target = view;
  root.Add<PlayParticleWhileHold>().particle = AddLitter(root);
  AddCatcher(root.Add<TornadoRoot>());
  AddShredder(root);
}

}  // namespace

void BuildTornado(SceneObject& root) {
  AddWeaponRoot(root, WeaponId::Tornado, InputTutorialId::HoldAndSwipe);
  SceneObject& finger = root.AddChild("Finger");
  root.Add<TornadoInput>().target = finger;
  auto& factory = root.Add<TornadoFactory>();
  // Runs when a whirlwind is made, not now, so it reads the finger's position at that time. The
  // capture refers to the scene object, a child of the root that also holds the factory.
  factory.tornado = [&finger](SceneObject& whirlwind) { BuildWhirlwind(whirlwind, finger); };
  root.Add<DoTornadoWhileHold>().factory = factory;
}

}  // namespace smithereens
