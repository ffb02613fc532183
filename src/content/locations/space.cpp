/*
 * Builds the moon level: a stage, its lighting, three large scenery meshes and seven small pulsing
 * sparkles. Most models are shaped around their own origin, then turned and placed by Surface or
 * Heavens, which merge them into one mesh each. GroundHeight ties the landscape together: terrain,
 * craters, loose rocks and ridge take their height from it, while things set at height 0 rely on
 * its level part.
 */
#include <cmath>

#include "content/locations/locations.h"
#include "content/locations/props.h"
#include "content/locations/stage.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"

namespace smithereens {
namespace {

using namespace Toybox;

constexpr std::uint32_t kDust = 0xB9B4E4;
constexpr std::uint32_t kDeepDust = 0x7A70BE;
constexpr std::uint32_t kHull = 0xF4F2FF;
// The stars' plane must stay behind the planets. The widest ring reaches 3.25 * cos 16°, about
// 3.1, behind its centre at 20, so to about 23.1.
constexpr float kSkyDepth = 24;
constexpr Vec3 kPlanet{2.55f, 4.1f, 20};
constexpr Vec3 kLander{-1.85f, 0, 3.7f};

// Level where the puppet is; behind that the little moon curves away.
float GroundHeight(Vec2 at) {
  // Ground up to a depth of 4.6 is level, which lets Surface put the ship and the flag at height
  // 0. At a depth of 9.5 the drop is 4.9 * 0.343, about 1.7, in the middle, and about 3.5 at x =
  // 5.6.
  const float beyond = std::max(at.y - 4.6f, 0.f);
  return -beyond * (0.07f * beyond + 0.012f * at.x * at.x);
}

Vec3 OnGround(float x, float z) { return {x, GroundHeight({x, z}), z}; }

Shape Crater(float radius, float rim) {
  // Shares of `radius` and `rim`, from the outer foot over the crest into the bowl. The terrain is
  // not cut away underneath, so the bowl's floor stays a tenth of the rim's height above it.
  const Outline wall{{1.3f, 0}, {1.1f, 0.55f}, {1, 1}, {0.9f, 0.95f}, {0.76f, 0.3f}, {0.6f, 0.1f}};
  Outline profile;
  for (const Vec2& point : wall) profile.push_back(point * Vec2(radius, rim));
  profile.emplace_back(0, 0.1f * rim);
  return Lathe(profile, radius > 1 ? 36 : 18).PaintedBy([=](Vec3 p) {
    const float out = glm::length(Vec2(p.x, p.z)) / radius;
    // Inside the bowl the left is darker: at 0.6 of the radius the share is 0.78 on the far left
    // and 0.42 on the far right.
    if (out < 0.8f) return Paint(Mix(0x8F86CE, 0x6A5FB0, out + p.x / radius * -0.3f), 0);
    return Paint(Mix(0xA8A2DA, 0xDEDAFA, p.y / rim), 0);
  });
}

Shape Moon() {
  Shape moon = Terrain({{-8, -6}, {8, 11}}, 0.5f, GroundHeight, [](Vec2 at) {
    return Mix(kDust, kDeepDust, glm::length(at) * 0.075f + 0.14f * Mottle(at * 1.3f));
  });
  // Each entry holds x, z and the radius.
  constexpr Vec3 kCraters[] = {{1.75f, 2.5f, 0.55f},  {0.35f, 4.3f, 0.6f},  {-1.5f, -2.15f, 0.36f},
                               {0.75f, -2.6f, 0.42f}, {-2.7f, 0.9f, 0.5f},  {3.1f, -0.4f, 0.6f},
                               {-0.6f, 2.6f, 0.24f},  {-0.5f, -3.3f, 0.2f}, {3.9f, 3.6f, 0.7f},
                               {-3.6f, -2.4f, 0.6f}};
  for (const Vec3& crater : kCraters) {
    moon += Crater(crater.z, crater.z * 0.26f).At(OnGround(crater.x, crater.y));
  }
  RandomSource random(5);
  for (int i = 0; i < 46; ++i) {
    const Vec3 at = OnGround(random.Range(-4.f, 4.f), random.Range(-4.f, 6.f));
    // Keeps rocks off the landing pad, which ends at about 1.7.
    if (glm::length(at) < 1.9f) continue;
    moon +=
        Boulder(Vec3(1.2f, 0.8f, 1) * random.Range(0.04f, 0.11f), kDeepDust, 0xD6D2F6, i).At(at);
  }
  return moon;
}

Shape Ridge() {
  // Each entry holds x, the half-width and a height, of which 0.75 becomes the vertical radius.
  constexpr Vec3 kPeaks[] = {{-5.6f, 1.5f, 1.9f}, {-3.4f, 1.3f, 2.1f}, {-1.2f, 1.4f, 1.3f},
                             {1.2f, 1.2f, 1.1f},  {3.1f, 1.3f, 2},     {5.2f, 1.6f, 1.7f}};
  Shape ridge;
  int seed = 0;
  for (const Vec3& peak : kPeaks) {
    ridge += Boulder({peak.y, peak.z * 0.75f, 1}, 0x3F3590, 0x8478D4, ++seed)
                 .At(OnGround(peak.x, 9.5f) + Vec3(0, 0.35f, 0));
  }
  return ridge;
}

Shape LandingPad() {
  const Shape light =
      Dome(0.065f, 8).Scaled(1, 0.7f, 1).At(1.52f, 0.03f).Painted(Glowing(0xFFE14D));
  // Neighbouring bands share a radius, where their rolled edges cross and leave a groove instead
  // of a gap. The star lies at 0.034, above the bands' 0.028, so that the two do not flicker.
  return {FloorRing(1.38f, 1.7f, 0x3A3A8C),
          FloorRing(1.31f, 1.38f, Glowing(0x6FF2FF)),
          FloorRing(0.86f, 1.31f, 0x5558B8),
          FloorRing(0.78f, 0.86f, 0xE4E0FF),
          FloorRing(0, 0.78f, 0x666AD0),
          LaidFlat(Fill(StarOutline(5, 0.68f, 0.3f))).At(0, 0.034f).Painted(0x8F94F0),
          light.Ringed(14)};
}

Shape Lander() {
  const Outline cabin = Smooth({{0.46f, 1}, {0.68f, 1.55f}, {0.7f, 2.2f}, {0.52f, 2.85f}}, 3);
  const Outline nose = Smooth({{0.54f, 2.83f}, {0.33f, 3.22f}, {0, 3.55f}}, 3);
  // One leg is modelled along +X and repeated four times; the turn by 45 degrees then keeps the
  // legs clear of the porthole on -Z.
  const Shape leg{
      Rod({0.5f, 1.25f, 0}, {0.98f, 0.08f, 0}, 0.05f).Painted(kSteel),
      Extrude(SmoothLoop({{0.55f, 1.9f}, {0.98f, 1.3f}, {1, 0.6f}, {0.5f, 1.1f}}), 0.12f, 0.04f)
          .Painted(kRed),
      Dome(0.2f, 12).Scaled(1, 0.6f, 1).At(0.98f, 0).Painted(kYellow)};
  const Shape porthole{
      Torus(0.29f, 0.06f, 20, 6).Turned(90, 0, 0).Painted(kYellow),
      Ellipsoid({0.28f, 0.28f, 0.09f}).Graded(Glowing(0x2585F0), Glowing(0xA5F0FF)),
      Oval(0.05f, 0.09f).Turned(0, 0, -40).At(-0.11f, 0.1f, -0.1f).Painted(Glowing(0xFFFFFF))};
  return {Lathe(cabin, 24).Painted(kHull),
          Lathe(nose, 24).Painted(kRed),
          Torus(0.63f, 0.05f, 24, 6).At(0, 1.4f).Painted(kBlue),
          Cone(0.42f, 0.45f, 0.26f, 16).At(0, 0.58f).Painted(0x5A5490),
          Rod({0, 3.5f, 0}, {0, 3.8f, 0}, 0.02f).Painted(kSteel),
          leg.Ringed(4).Turned(0, 45, 0),
          porthole.At(0, 2.25f, -0.68f)};
}

Shape Flag() {
  // Applied after the cloth is moved beside the pole, so x counts from the pole: the wave is
  // almost nil there and first peaks about 0.22 away.
  const auto ripple = [](Vec3 p) { return p + Vec3(0, 0.05f, 0.08f) * std::sin(p.x * 7); };
  const Shape cloth{RoundedBox({0.85f, 0.56f, 0.02f}, 0.01f, 0.1f).Painted(kPink),
                    Fill(StarOutline(5, 0.19f, 0.09f)).At(0, 0, -0.07f).Painted(Glowing(0xFFF3B0))};
  return {Rod({}, {0, 1.5f, 0}, 0.025f).Painted(kHull), Ball(0.06f).At(0, 1.53f).Painted(kYellow),
          cloth.At(-0.44f, 1.17f).Warped(ripple)};
}

Shape Crystals(std::uint32_t foot, std::uint32_t tip) {
  const Shape shard = Lathe({{0.09f, 0}, {0.14f, 0.5f}, {0, 0.72f}}, 5)
                          .Faceted()
                          .Graded(Paint(Rgb(foot), 0, 0.3f), Paint(Rgb(tip), 0, 0.55f));
  return {shard, shard.Scaled(0.7f).Turned(0, 30, 32).At(-0.1f, 0),
          shard.Scaled(0.55f).Turned(-15, 0, -38).At(0.1f, 0, -0.05f),
          shard.Scaled(0.35f).Turned(-45, 0, 5).At(0, 0, -0.1f)};
}

// Things are turned before they are moved, so each leans about its own foot. The pad stays at the
// origin, the puppet's first stop.
Shape Surface() {
  return {Moon(),
          Ridge(),
          LandingPad(),
          Lander().Turned(0, -18, -3).At(kLander),
          Flag().Turned(0, 0, -5).At(1.75f, 0, 4.2f),
          Crystals(0x1FA8E0, 0x9FFFFA).Scaled(1.3f).At(2.45f, 0, 3.5f),
          Crystals(0xC83FD0, 0xFFB0F0).Scaled(0.8f).At(1.4f, 0, -1.95f),
          Crystals(0x1FA8E0, 0x9FFFFA).At(-3.2f, 0, 2)};
}

// Shaded by hand, since the sun of the sky is not the lamp of the stage.
Shape Globe(float radius, int sides, const std::function<Color(Vec3)>& colorAt) {
  return Ball(1, sides)
      .PaintedBy([&](Vec3 p) {
        // On the unit ball `p` is also the surface normal, so painting must come before scaling.
        // The edges run downwards: a dot product of 0.45 gives full day, -0.55 full night, and
        // -0.05 half, which blends in 37.5% purple. Later turns carry the lit side along.
        const float night = glm::smoothstep(0.45f, -0.55f, glm::dot(p, Vec3(-0.7f, 0.55f, -0.45f)));
        return Paint(Lerp(colorAt(p), Rgb(0x5A2A8C), night * 0.75f), 0, 1);
      })
      .Scaled(radius);
}

Shape RingedPlanet() {
  const auto band = [](float inner, float outer, std::uint32_t color) {
    return Lathe({{outer, 0}, {inner, 0}}, 48).TwoSided().Painted(Glowing(color));
  };
  // The share swings from -0.4 to 1.4 and Mix clamps it, which gives broad plain stripes with
  // short blends between them.
  const Shape globe = Globe(
      1.85f, 44, [](Vec3 p) { return Mix(0xFF7A4E, 0xFFC878, 0.5f + 0.9f * std::sin(p.y * 11)); });
  // Two separate turns fix the order: the tilt towards the viewer's axis first, then the roll.
  return Shape{globe, band(2.3f, 2.55f, 0xE8A070), band(2.55f, 3, 0xFFE29A),
               band(3.1f, 3.25f, 0xFFC8B0)}
      .Turned(-16, 0, 0)
      .Turned(0, 0, 17);
}

Shape Sparkle() { return Fill(StarOutline(4, 1, 0.24f)).Painted(Glowing(0xFFFFFF)); }

Shape Heavens() {
  constexpr std::uint32_t kStarlight[] = {0xFFFFFF, 0xBFD4FF, 0xFFF0B8, 0x9F9CF0};
  RandomSource random(11);
  Shape heavens = RingedPlanet().At(kPlanet);
  heavens += Globe(0.55f, 24, [](Vec3 p) {
               return Mix(0x3DA8F5, 0x8EE86A, 0.2f + 3 * Mottle(Vec2(p) * 2.2f));
             }).At(-1.7f, 5.3f, 21);
  for (int i = 0; i < 420; ++i) {
    // Every ninth star is a four-pointed sparkle, the rest are tiny six-sided discs.
    const Shape star = i % 9 == 0 ? Sparkle().Scaled(random.Range(0.12f, 0.24f))
                                  : Disc(random.Range(0.025f, 0.055f), 6);
    const Vec3 at{random.Range(-12.f, 12.f), random.Range(-4.f, 13.f), kSkyDepth};
    heavens += star.At(at).Painted(Glowing(kStarlight[i % 4]));
  }
  return heavens;
}

Shape Nebulae() {
  return {Halo(8, Rgb(0xE040C0, 0.5f)).Scaled(1.4f, 0.7f, 1).Turned(0, 0, 25).At(-4, 0.5f, 26),
          Halo(7, Rgb(0x20A0F0, 0.45f)).Scaled(1.3f, 0.8f, 1).Turned(0, 0, 25).At(5, 1, 25.5f),
          Halo(4.6f, Rgb(0xFF9060, 0.6f)).At(kPlanet * Vec3(1.1f, 1, 1.15f))};
}

// The scale swings between 0.2 and 1 times `size`. AddIdleMotion's clip lasts 2 * kPi, so the
// factor on `time` must be a whole number for the end to meet the start; 2 gives two pulses.
void AddTwinkle(SceneObject& root, Vec3 position, float size, float phase) {
  const auto pulse = [=](float time) {
    return Vec3(size * (0.6f + 0.4f * std::sin(2 * time + phase)));
  };
  AddIdleMotion(AddProp(root, "Sparkle", Sparkle, position).Object(),
                {{"", Channel::Scale, pulse}});
}

void AddLight(SceneObject& root) {
  auto& environment = root.Add<Environment>();
  environment.sky = Sky{Rgb(0x0E1040), Rgb(0x232878), Rgb(0x6A3AB0), 0.68f};
  environment.rim = {0.3f, 0.5f, 0.6f};
  environment.shadowColor = Rgb(0x1A1250, 0.55f);
  SceneryLight& light = environment.scenery;
  light.rig = {
      {-0.5f, 0.62f, -0.6f}, {0.5f, 0.48f, 0.38f}, {0.6f, 0.6f, 0.76f}, {0.5f, 0.48f, 0.76f}};
  // These sit just in front of two of the crystal clusters in Surface and match their hues, so
  // move them together.
  light.points = {{{2.45f, 0.6f, 3.1f}, {0, 0.35f, 0.4f}, 1.6f},
                  {{1.4f, 0.4f, -2.1f}, {0.4f, 0.05f, 0.3f}, 1.2f}};
  light.poolContrast = 0.3f;
}

}  // namespace

void BuildSpace(SceneObject& root) {
  AddStage(root, Setting::Outdoors);
  AddLight(root);
  // AddProp builds the mesh's cache key from the name, so one name must stand for one model.
  AddScenery(root, "Moon", Surface);
  AddScenery(root, "Heavens", Heavens).castsShadows = false;
  AddScenery(root, "Nebulae", Nebulae, Material::Additive());

  constexpr Vec3 kTwinkles[] = {{-5.6f, 3.2f, 23}, {-0.6f, 6.4f, 23}, {5.8f, 1.1f, 23},
                                {3.6f, 7.6f, 23},  {-2.2f, 2.9f, 23}, {3, -0.2f, 23}};
  float phase = 0;
  // The phase grows before it is passed, from 2.4 to 14.4; steps of about 137.5 degrees keep the
  // six out of step.
  for (const Vec3& position : kTwinkles) AddTwinkle(root, position, 0.42f, phase += 2.4f);
  // Sits at the tip of the ship's mast: the ship leans by 3 degrees, which shifts a point 3.8 up
  // by about 0.2 sideways.
  AddTwinkle(root, kLander + Vec3(0.19f, 3.82f, 0), 0.2f, 0);
}

}  // namespace smithereens
