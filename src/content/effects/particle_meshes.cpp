/*
 * Models the meshes that particles are drawn with, out of simple shapes such as discs, lathes,
 * ribbons and tubes. MeshOf is the way in: it asks the world's Assets for a cached mesh and hands
 * over a builder, which calls Model to pick the shape. Most figures are about one unit in radius,
 * so that a particle's size reads as its radius. Flat figures face -kForward, and their upper
 * layers are moved slightly along negative z to stay in front.
 */
#include "content/effects/particle_meshes.h"

#include <fmt/core.h>

#include "engine/base/error.h"
#include "engine/geometry/modelling.h"
#include "engine/render/assets.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

// White paint leaves the colour to the particle's own tint; the second number is the gloss.
constexpr Paint kWet{kWhite, 1};
constexpr Paint kChalk{kWhite, 0};
constexpr Paint kSteel = Glossy(0xC4D2E8);

// A closed outline whose radius goes through `radii` in one turn.
Outline Lobes(std::initializer_list<float> radii) {
  // Angles are shared out evenly by count: 16 radii stand 22.5 degrees apart. The outline's size
  // before each push serves as the index.
  Outline outline;
  for (const float radius : radii) {
    outline.push_back(OnCircle(360.f * outline.size() / radii.size()) * radius);
  }
  return outline;
}

// A flat disc from concentric rings, each a radius and an alpha.
Shape Halo(const Outline& rings, int sides) {
  return Shape(GridMesh(sides, static_cast<int>(rings.size()) - 1, [&](int side, int ring) {
    return Vertex{.position = Vec3(OnCircle(360.f * side / sides) * rings[ring].x, 0),
                  .normal = -kForward,
                  .color = WithAlpha(kWhite, rings[ring].y)};
  }));
}

// A ribbon through `middleAt(0..1)` that is `across` wide; materials show both its sides.
Shape Ribbon(int steps, Vec3 across, const std::function<Vec3(float)>& middleAt) {
  return Shape(GridMesh(1, steps, [&](int edge, int step) {
    const float share = static_cast<float>(step) / steps;
    const Vec3 along = middleAt(share + 0.01f) - middleAt(share);
    return Vertex{.position = middleAt(share) + across * (edge - 0.5f),
                  .normal = Normalize(glm::cross(along, across)),
                  .gloss = 0.5f};
  }));
}

Shape Drop() {
  return Lathe({{0, -2}, {0.8f, -0.45f}, {1, 0.15f}, {0.7f, 0.75f}, {0, 1}}, 6).Painted(kWet);
}

// Liquid on the floor is unlit, since the rim light would wash it out at so flat an angle.
Shape Splat() {
  const Shape blots = {Disc(0.85f, 10), Disc(0.45f, 8).At(0.8f, 0.35f),
                       Disc(0.2f, 6).At(-0.9f, -0.85f)};
  return blots.Painted(Glowing(0xF4F4F4));
}

Shape Splash() {
  constexpr float kReaches[] = {1, 0.7f, 0.92f, 0.62f, 1.05f, 0.75f, 0.85f};
  Shape splash = Disc(0.48f, 14);
  // Seven arms stand about 51 degrees apart. Each narrows to a neck at 0.7 of its reach and widens
  // again into a round tip, whose disc goes beyond the reach: an arm of 1 ends at 1.17.
  for (float degrees = 0; const float reach : kReaches) {
    const float tip = 0.09f + 0.08f * reach;
    const Shape arm = Fill({{-0.2f, 0.3f},
                            {0.2f, 0.3f},
                            {0.07f, reach * 0.7f},
                            {tip * 0.8f, reach - 0.08f},
                            {-tip * 0.8f, reach - 0.08f},
                            {-0.07f, reach * 0.7f}});
    splash += (arm + Disc(tip, 12).At(0, reach)).Turned(0, 0, degrees);
    degrees += 360.f / std::size(kReaches);
  }
  return splash.Painted(0xE8D8E8) + splash.Scaled(0.62f).At(0, 0, -0.02f);
}

// Raspberry jam: a thick edge, pips and a shine.
Shape Puddle() {
  Outline shore;
  for (int degrees = 0; degrees < 360; degrees += 9) {
    // The radius swings between 0.75 and 1.05 at most. Both waves use whole multiples of the
    // angle, so the shore meets itself at 360 degrees without a step.
    shore.push_back(OnCircle(degrees) *
                    (0.9f + 0.08f * OnCircle(degrees * 5).x + 0.07f * OnCircle(degrees * 2).y));
  }
  const Shape spots = {Disc(0.15f, 10).At(1.1f, -0.6f), Disc(0.1f, 8).At(-1.1f, 0.55f)};
  Shape pips;
  for (int i = 1; i <= 11; ++i) {
    // Turning by 137.5 degrees while the distance grows with the square root spreads the pips
    // evenly without visible rows; the eleventh lies 0.63 out.
    const float degrees = 137.5f * i;
    pips +=
        Disc(0.05f, 6).Scaled(1.4f, 1, 1).At(0.19f * std::sqrt(1.f * i), 0).Turned(0, 0, degrees);
  }
  const Shape shine = Stroke(Arc({0.62f, 0.62f}, 20, 80, 4), 0.11f).Painted(Glowing(0xFFD6EC));
  // The smaller, brighter copy of the shore leaves the dark one showing as the thick edge.
  return Layers({(Fill(shore) + spots).Painted(Glowing(0xC4248C)),
                 Fill(shore).Scaled(0.86f).Painted(Glowing(0xF8409E)),
                 pips.Painted(Glowing(0xFFE08A)), shine + shine.Turned(0, 0, 170)});
}

Shape Puff() {
  const Shape lumps = {Ball(0.85f, 14), Ball(0.55f, 10).At(0.62f, -0.2f, -0.15f),
                       Ball(0.5f, 10).At(-0.5f, 0.45f, -0.2f)};
  return lumps.Painted(kChalk);
}

Shape Bang() {
  const Shape spikes = Fill(
      Lobes({1, .5f, .8f, .48f, 1.1f, .52f, .85f, .45f, 1, .5f, .75f, .5f, 1.1f, .48f, .85f, .5f}));
  return {spikes.Painted(0xFF7A1E), spikes.Scaled(0.8f).At(0, 0, -0.02f).Painted(0xFFCB35),
          spikes.Scaled(0.52f).At(0, 0, -0.04f).Painted(0xFFFBD8)};
}

Shape Zigzag() {
  const Outline line = {{0, 0},         {0.13f, 0.3f},   {-0.1f, 0.42f},
                        {0.14f, 0.72f}, {-0.03f, 0.78f}, {0.04f, 1}};
  const auto stroke = [&line](float width) {
    Outline outline;
    // Goes up one side of the line and back down the other. The width shrinks towards the tip, and
    // 1.02 instead of 1 keeps the two sides just apart there, so that the outline has no doubled
    // point.
    for (const Vec2& point : line) outline.push_back(point + Vec2(width * (1.02f - point.y), 0));
    for (auto point = line.rbegin(); point != line.rend(); ++point) {
      outline.push_back(*point - Vec2(width * (1.02f - point->y), 0));
    }
    return Fill(outline);
  };
  return {stroke(0.17f).Painted(0x38C8FF), stroke(0.09f).At(0, 0, -0.02f).Painted(0xFFFFE0)};
}

Shape Streamer() {
  return Ribbon(12, {0, 0.28f, 0}, [](float share) {
    // Two full turns in 12 steps, which is 60 degrees a step.
    const Vec2 round = OnCircle(share * 720) * 0.3f;
    return Vec3(round.x, share * 2 - 1, round.y);
  });
}

Shape Coin() {
  // The profile starts at height 0, the coin's middle plane, so the two halves meet without a gap.
  // The star sits at 0.11, above the sunken face at 0.09 and below the rim at 0.18, which keeps it
  // visible yet framed.
  const Shape face = Lathe({{1, 0}, {1, 0.12f}, {0.84f, 0.18f}, {0.7f, 0.09f}, {0, 0.09f}}, 12);
  const Shape star = Fill(StarOutline(5, 0.56f, 0.28f)).At(0, 0, -0.11f).Painted(0xE8900C);
  const Shape half = face.Turned(-90, 0, 0).Painted({Rgb(0xFFC825), 0.4f, 0.35f}) + star;
  return half.Ringed(2);
}

Shape Nut() {
  // The profile returns to its first point and stays 0.45 away from the axis, which leaves the
  // hole; six sides make the hexagon.
  return Lathe({{.45f, -.35f}, {1, -.35f}, {1, .35f}, {.45f, .35f}, {.45f, -.35f}}, 6)
      .Faceted()
      .Painted(kSteel);
}

Shape Cog() {
  constexpr int kTeeth = 7;
  Outline outline;
  // Four corners make one tooth, two at the full radius and two at 0.72, so seven teeth take 28
  // corners about 12.9 degrees apart.
  for (int corner = 0; corner < kTeeth * 4; ++corner) {
    outline.push_back(OnCircle(90.f * corner / kTeeth) * (corner % 4 < 2 ? 1 : 0.72f));
  }
  const Shape hub = Disc(0.28f, 8).At(0, 0, -0.16f).Painted(0x6B3A1E);
  return Extrude(outline, 0.3f).Painted(Glossy(0xF2B03C)) + hub.Ringed(2);
}

Shape Spring() {
  Path coil;
  // Twenty-one steps of 60 degrees make three and a half turns, while the height runs from -1 to
  // 1.
  for (int i = 0; i <= 21; ++i) {
    const Vec2 round = OnCircle(i * 60.f) * 0.42f;
    coil.emplace_back(round.x, i / 10.5f - 1, round.y);
  }
  return Tube(coil, 0.11f, 0.11f, 4).Painted(kSteel);
}

// The enumerators stay qualified because several share their names with the functions above, and
// `using enum` here would hide those. Without a default case, a value outside the list falls
// through to the error.
Shape Model(ParticleMesh mesh) {
  switch (mesh) {
    case ParticleMesh::Drop:
      return Drop();
    case ParticleMesh::Splat:
      return Splat();
    case ParticleMesh::Splash:
      return Splash();
    case ParticleMesh::Puddle:
      return Puddle();
    case ParticleMesh::Puff:
      return Puff();
    case ParticleMesh::Glow:
      return Halo({{0, 1}, {0.3f, 0.7f}, {0.6f, 0.22f}, {1, 0}}, 14);
    case ParticleMesh::Ring:
      return Halo({{0.72f, 0}, {0.92f, 0.7f}, {0.93f, 1}, {1, 1}}, 36);
    case ParticleMesh::Bang:
      return Bang();
    case ParticleMesh::Star:
      return Fill(StarOutline(5, 1, 0.5f));
    case ParticleMesh::Twinkle:
      return Fill(StarOutline(4, 1, 0.26f));
    case ParticleMesh::Streak:
      return Fill({{0, 1}, {-0.4f, 0.5f}, {0, -1}, {0.4f, 0.5f}});
    case ParticleMesh::Zigzag:
      return Zigzag();
    case ParticleMesh::Chip:
      return Ball(1, 4).Scaled(1, 0.7f, 1.3f).Faceted().Painted(kChalk);
    case ParticleMesh::Paper:
      return Ribbon(2, kRight * 1.1f,
                    [](float s) { return Vec3(0, 2 * s - 1, s * (1 - s) * 1.5f); });
    case ParticleMesh::Streamer:
      return Streamer();
    case ParticleMesh::Coin:
      return Coin();
    case ParticleMesh::Nut:
      return Nut();
    case ParticleMesh::Cog:
      return Cog();
    case ParticleMesh::Spring:
      return Spring();
  }
  throw Error("No particle mesh {}", static_cast<int>(mesh));
}

}  // namespace

// The key is the enumerator's number, so each figure has its own cache entry and the builder is
// needed only when that entry is missing.
SharedMesh MeshOf(const SceneObject& object, ParticleMesh mesh) {
  return object.GetWorld().System<Assets>().CachedMesh(
      fmt::format("particle/{}", static_cast<int>(mesh)),
      [mesh] { return Model(mesh).Geometry(); });
}

}  // namespace smithereens
