/*
 * Composes each pooled effect by stacking layers and adjusting the settings they return. Layered
 * wraps such a function into a template: when run on a root, it adds the layers, measures the
 * longest and gives the root a ParticleSystem of that length plus a PoolableFx. Adjustments must
 * therefore be made inside the layer function, before the measuring. Coins does without the
 * wrapper and sets up both components on its root by itself. EffectTemplates ties everything to
 * the ids.
 */
#include "content/effects/effects.h"

#include "content/effects/effect_layers.h"
#include "puppet/effects/fx_factory.h"

namespace smithereens {
namespace {

using enum ParticleMesh;

constexpr Color kJam = Rgb(0xFF3D9E);
constexpr Color kOil = Rgb(0x3B2F63);
constexpr Color kSoot = Rgb(0x8D86A8);
constexpr Color kAsh = Rgb(0xB9B4CE);
constexpr Color kCream = Rgb(0xFFFBD8);
constexpr Color kYellow = Rgb(0xFFCB35);
constexpr Color kOrange = Rgb(0xFF8A24);
constexpr Color kRed = Rgb(0xF0484E);
constexpr Color kPink = Rgb(0xFF7FB0);
constexpr Color kViolet = Rgb(0xA070FF);
constexpr Color kBlue = Rgb(0x3D9BF5);
constexpr Color kIce = Rgb(0x9CF0FF);
constexpr Color kGreen = Rgb(0x7ED957);

void JamSplash(SceneObject& root) {
  AddFlash(root, Splash, 0.32f, kJam);
  AddDrops(root, 13, 3.4f, kJam);
  AddSparks(root, 4, 0.5f, {kCream});
}

// A whole jar goes off, and the puppet sees stars.
void JamBurst(SceneObject& root) {
  AddFlash(root, Splash, 1.15f, kJam);
  AddRing(root, 2, kPink);
  // Faster drops fly higher and farther, so they live longer than AddDrops' 1.1 to 1.6 seconds to
  // have time to land.
  AddDrops(root, 56, 5.5f, kJam).lifetime = {1.6f, 2.4f};
  AddStars(root, Star, 9, 1.7f, {kYellow, kCream});
}

// The puddle lies 0.036 above the floor to keep the two surfaces from flickering through each
// other. The box also varies its height by a hair, which separates puddles that overlap. Radii of
// 0.42 to 0.56 spread by a quarter, to 0.525 to 0.7.
void JamPuddle(SceneObject& root) {
  AddLayer(root, Puddle,
           {.facing = Facing::Flat,
            .burst = 1,
            .offset = {0, 0.036f, 0},
            .box = {0.25f, 0.003f, 0.2f},
            .lifetime = Vec2(3.5f),
            .size = {0.42f, 0.56f},
            .endSize = 1.25f,
            .growIn = 0.18f,
            .shrinkOut = 0.25f});
}

void OilSplash(SceneObject& root) {
  AddFlash(root, Twinkle, 0.34f, kCream);
  AddDrops(root, 8, 3.4f, kOil);
  AddDebris(root, Nut, 2, 3.4f, 0.075f);
  AddSparks(root, 6, 0.65f, {kYellow, kOrange});
}

// The clockwork comes out.
void OilBurst(SceneObject& root) {
  AddFlash(root, Bang, 0.9f);
  AddCloud(root, 9, 0.95f, {kSoot, kAsh});
  AddDrops(root, 28, 5.5f, kOil).lifetime = {1.6f, 2.4f};
  AddDebris(root, Nut, 9, 5.5f, 0.095f).lifetime = {1.8f, 2.4f};
  AddDebris(root, Cog, 6, 5, 0.18f).lifetime = {1.8f, 2.4f};
  AddDebris(root, Spring, 4, 6, 0.2f).bounciness = 0.75f;
  AddSparks(root, 16, 1.9f, {kYellow, kOrange, kCream});
}

ParticleSettings& AddFireball(SceneObject& root, int count, float reach, Colors colors,
                              Color cooled) {
  ParticleSettings& fire = AddCloud(root, count, reach, std::move(colors));
  fire.material.glow = 0.7f;
  fire.lifetime = {0.4f, 0.62f};
  fire.endTint = cooled;
  return fire;
}

// A round fireball that leaves grey smoke and bits of green casing.
void GrenadeBlast(SceneObject& root) {
  AddFlash(root, Bang, 1.5f);
  AddRing(root, 2.5f, kCream);
  // Yellow is listed twice to make up half of the four entries.
  AddFireball(root, 18, 1.4f, {kYellow, kYellow, kOrange, Rgb(0xFFE98A)}, Rgb(0xFF8A50));
  ParticleSettings& smoke = AddCloud(root, 12, 1.3f, {kSoot, kAsh});
  // Smoke starts while the fire, which lives at least 0.4 seconds, is still burning, and so takes
  // over from it without a gap. Its offset sets it deeper into the picture, behind the flames.
  smoke.delay = 0.22f;
  smoke.radius = {0.3f, 0.5f};
  smoke.offset = {0, 0.3f, 0.7f};
  AddSparks(root, 14, 2.4f, {kYellow, kCream});
  AddDebris(root, Chip, 8, 6, 0.08f).colors = {Rgb(0x5FA83C), Rgb(0x3F7F30)};
}

// A firework: a hot pink core in a wheel of white smoke, and stars that crackle afterwards.
void ShellBlast(SceneObject& root) {
  AddFlash(root, Bang, 1.25f, Rgb(0xFFB0FF));
  AddRing(root, 2.8f, kPink).delay = 0.05f;
  AddFireball(root, 12, 1.1f, {kPink, kOrange, Rgb(0xFFD0E4)}, Rgb(0xF0A0FF));
  ParticleSettings& wheel = AddCloud(root, 18, 0.8f, {kWhite, Rgb(0xEBDFFF)});
  // A spread of exactly 90 degrees around the viewing axis sends every puff sideways, which makes
  // a wheel instead of a ball. With AddCloud's drag of 7, speeds of 10 and 11 stop about 1.4 to
  // 1.6 units out, so the rim stays narrow.
  wheel.direction = kForward;
  wheel.spread = {90, 90};
  wheel.speed = {10, 11};
  AddStars(root, Star, 14, 2.1f, {kYellow, kPink, kIce});
  ParticleSettings& crackle = AddStars(root, Twinkle, 14, 0.3f, {kCream, kYellow});
  // The twinkles appear late and already 1 to 2.1 units out, where the first stars have flown.
  // Their tiny reach of 0.3 keeps them almost in place but also makes them small, hence the larger
  // size.
  crackle.delay = 0.35f;
  crackle.radius = {1, 2.1f};
  crackle.size *= 1.8f;
}

void BulletHit(SceneObject& root) {
  AddFlash(root, Bang, 0.46f);
  AddSparks(root, 7, 0.8f, {kYellow, kCream});
  AddCloud(root, 3, 0.36f, {kWhite}).delay = 0.05f;
}

// Its up is the normal of the wall or floor that was hit.
void DustKick(SceneObject& root) {
  AddRing(root, 0.6f, kCream, Facing::Flat).offset.y = 0.05f;
  // The spread stops short of 90 degrees, so no puff starts out into the surface.
  AddCloud(root, 7, 0.55f, {Rgb(0xF2E2C8), Rgb(0xD9C4A8)}).spread = {35, 85};
  ParticleSettings& chips = AddDebris(root, Chip, 5, 3, 0.055f);
  // Debris normally flies towards the viewer; here it has to leave along the surface's normal.
  chips.direction = kUp;
  chips.spread = {10, 60};
  chips.lifetime = {0.7f, 1};
  chips.colors = {Rgb(0xB89A7C), Rgb(0x8C7464)};
}

void Zap(SceneObject& root) {
  AddGlow(root, 0.95f, Rgb(0x40B8FF, 0.8f));
  AddFlash(root, Twinkle, 0.42f);
  // Turns a single flash into a flicker of bolts. The capacity has to be raised by hand, since
  // AddLayer left it at 1. At 36 a second and at most 0.12 seconds each, about four bolts are
  // alive besides the first four, which 8 just holds.
  ParticleSettings& bolts = AddFlash(root, Zigzag, 1);
  bolts.burst = 4;
  bolts.rate = 36;
  bolts.duration = 0.22f;
  bolts.capacity = 8;
  bolts.lifetime = {0.07f, 0.12f};
  bolts.size = {0.55f, 0.95f};
  bolts.endSize = 1.1f;
  bolts.shrinkOut = 0;
  AddSparks(root, 8, 1, {kIce, kYellow});
}

// On the floor: a puff at the feet, and a whirl of stars up the new body.
void Revival(SceneObject& root) {
  for (const float delay : {0.f, 0.18f}) {
    ParticleSettings& ring = AddRing(root, 1.9f, kIce, Facing::Flat);
    ring.delay = delay;
    ring.offset.y = 0.06f;
  }
  ParticleSettings& puff = AddCloud(root, 18, 0.9f, {kWhite, Rgb(0xDDF4FF)});
  puff.offset.y = 0.15f;
  // Nearly level with the floor, so the puff spreads out around the feet instead of hiding the
  // body.
  puff.spread = {82, 90};
  puff.speed = {6, 8};
  // Each mesh gets its own layer, as a system draws only one. The capacity is the full output: a
  // burst of 6 and 40 a second for 0.45 seconds make 24.
  for (const ParticleMesh mesh : {Star, Twinkle}) {
    AddLayer(root, mesh,
             {.material = Material::Unlit(),
              .burst = 6,
              .rate = 40,
              .duration = 0.45f,
              .capacity = 24,
              .box = {0, 0.3f, 0},
              .radius = {0.75f, 1.05f},
              .spread = {90, 90},
              .drift = {0, 4.2f, 0},
              .lifetime = {0.6f, 0.95f},
              .swirl = 420,
              .spin = {90, 300},
              .size = {0.09f, 0.17f},
              .growIn = 0.15f,
              .shrinkOut = 0.4f,
              .colors = {kYellow, kCream, kIce, kGreen}});
  }
}

void PartyConfetti(SceneObject& root) {
  const Colors party = {kRed, kYellow, kBlue, kPink, kGreen, kViolet};
  AddRing(root, 1.2f, kWhite);
  AddConfetti(root, Paper, 110, 0.07f, party);
  AddConfetti(root, Streamer, 12, 0.26f, party);
}

void GoldConfetti(SceneObject& root) {
  const Colors gold = {kYellow, Rgb(0xFFE680), Rgb(0xF5A623)};
  AddConfetti(root, Paper, 80, 0.07f, gold);
  AddConfetti(root, Star, 22, 0.13f, gold);
  // The count of 0 means no burst and leaves a capacity of 0, so rate, duration and capacity must
  // all be set below. At 22 a second and lifetimes up to 0.58 seconds, about 13 twinkles are alive
  // at once, within the 16 allowed.
  ParticleSettings& glitter = AddStars(root, Twinkle, 0, 0.2f, {kCream, kWhite});
  glitter.rate = 22;
  glitter.delay = 0.25f;
  glitter.duration = 1.8f;
  glitter.capacity = 16;
  glitter.offset.y = 2.2f;
  glitter.box = {1.7f, 1.7f, 0.5f};
  glitter.size *= 1.5f;
}

// Coins are emitted by number, which only a root's own system does.
void Coins(SceneObject& root) {
  // The capacity of 40 leaves room for four default bursts of 10 in the air together.
  root.Add<ParticleSystem>(ParticleSettings{.mesh = MeshOf(root, Coin),
                                            .facing = Facing::Tumbling,
                                            .burst = 10,
                                            .capacity = 40,
                                            .radius = {0.2f, 0.4f},
                                            .direction = -kForward,
                                            .spread = {30, 85},
                                            .squash = {1, 1, 0.7f},
                                            .speed = {1.2f, 2.4f},
                                            .drift = {0, 5.6f, 0},
                                            .lifetime = {1.5f, 1.9f},
                                            .gravity = 15,
                                            .spin = {300, 620},
                                            .size = {0.115f, 0.135f},
                                            .growIn = 0.06f,
                                            .shrinkOut = 0.14f,
                                            .landing = Landing::Bounce,
                                            .castsShadows = true});
  root.Add<PoolableFx>().prewarmCount = 4;
}

// The root only leads, and lasts as long as the longest layer so that none is cut off.
Template Layered(void (*addLayers)(SceneObject&), int prewarmCount) {
  // Captures by copy, since the template runs after Layered has returned.
  return [=](SceneObject& root) {
    addLayers(root);
    float seconds = 0;
    for (const SceneObject* child : root.Children()) {
      const ParticleSettings& layer = child->Get<ParticleSystem>().settings;
      seconds = std::max(seconds, layer.delay + layer.duration + layer.lifetime.y);
    }
    root.Add<ParticleSystem>().settings.lifetime = Vec2(seconds);
    root.Add<PoolableFx>().prewarmCount = prewarmCount;
  };
}

}  // namespace

// The second argument is the number of copies to prewarm: small hits that come in quick succession
// get many, one-off bursts and celebrations a single one.
std::map<FxId, Template> EffectTemplates() {
  return {{FxId::BloodDefault, Layered(JamSplash, 28)},
          {FxId::BloodExplosionDefault, Layered(JamBurst, 1)},
          {FxId::BloodPool, Layered(JamPuddle, 4)},
          {FxId::BloodFreddy, Layered(OilSplash, 28)},
          {FxId::BloodExplosionFreddy, Layered(OilBurst, 1)},
          {FxId::GrenadeExplosion, Layered(GrenadeBlast, 8)},
          {FxId::GrenadeLauncherExplosion, Layered(ShellBlast, 8)},
          {FxId::BulletExplosion, Layered(BulletHit, 16)},
          {FxId::EnvironmentHit, Layered(DustKick, 14)},
          {FxId::Shock, Layered(Zap, 14)},
          {FxId::Respawn, Layered(Revival, 1)},
          {FxId::Confetti, Layered(PartyConfetti, 1)},
          {FxId::ConfettiGold, Layered(GoldConfetti, 1)},
          {FxId::Gold, Coins}};
}

}  // namespace smithereens
