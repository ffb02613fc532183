/*
 * Lights the scenery on the CPU and writes it out as one mesh with the light in its vertex
 * colours. BakeScenery first builds a LightProbe, whose distance field must hold every shadow
 * caster before any light is asked for. A PartBaker per part then turns vertices into corners,
 * drops triangles that face well away from the viewpoint, and halves the others where the light
 * bends along an edge. Corners keep their light and their place in the output, so neighbouring
 * triangles share both. Opaque parts are written at once, while blended ones wait to be sorted by
 * distance.
 */
#include "engine/render/passes/scenery_bake.h"

#include <algorithm>
#include <deque>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <unordered_map>

#include "engine/render/passes/distance_field.h"

namespace smithereens {
namespace {

constexpr float kShortestSplit = 0.16f;  // A shorter edge is never split.
constexpr float kLongestEdge = 1.1f;  // On the stage a longer one always is, lest it miss a shadow.
constexpr float kVisibleChange = 0.022f;  // Of the light, between an edge's middle and its ends.
constexpr int kMaxSplitDepth = 24;
constexpr float kViewpointSlack = 0.8f;  // How far the camera may stray without seeing holes.
constexpr float kShadowSharpness = 9;

// Some callers pass a `from` above `to`, which gives a value that falls as the input grows.
float SmoothStep(float from, float to, float value) {
  const float share = InverseLerp(from, to, value);
  return share * share * (3 - 2 * share);
}

// Works out the light at any point of the scenery.
class LightProbe {
 public:
  // The field covers just the stage, so whatever stands outside it casts no shadow. Spread has to
  // follow the last blocker and precede the first LightAt.
  LightProbe(std::span<const SceneryPart> parts, const SceneryLight& light)
      : _light(light), _toKey(Normalize(light.rig.direction)), _field(light.stage) {
    for (const SceneryPart& part : parts) {
      if (part.castsShadows && part.material.blend == Blend::Opaque) AddBlocker(part);
    }
    _field.Spread();
  }

  Vec3 LightAt(Vec3 point, Vec3 normal, bool shadowed) const {
    const LightRig& rig = _light.rig;
    const float pool =
        SmoothStep(1, 0.16f, glm::length((point - _light.poolCenter) / _light.poolRadii));
    // Outside the pool the key light loses the full contrast and the ambient light a third of it.
    // At a contrast of 0.6, the key is scaled by 0.4 and the ambient by 1.05 - 0.2 = 0.85.
    const float dimming = _light.poolContrast * (1 - pool);
    float key = SmoothStep(-0.15f, 0.8f, glm::dot(normal, _toKey));
    // Surfaces turned away from the key light skip the walk along the ray, the costly part of
    // this.
    if (shadowed && key > 0) key *= KeyVisibility(point, normal);
    const float open = shadowed ? Openness(point, normal) : 1;
    const Vec3 ambient = Lerp(rig.ambientBelow, rig.ambientAbove, normal.y / 2 + 0.5f);
    return (ambient * (1.05f - dimming / 3) + PointLightAt(point, normal)) * open +
           rig.key * key * (1 - dimming);
  }

  // Measured from the fixed viewpoint, so the fog stays as baked when the camera strays.
  float FogAt(Vec3 point) const {
    const float distance = glm::distance(point, _light.viewpoint);
    return _light.fog.a * InverseLerp(_light.fogRange.x, _light.fogRange.y, distance);
  }

 private:
  void AddBlocker(const SceneryPart& part) {
    std::vector<Vec3> points;
    points.reserve(part.mesh->vertices.size());
    for (const Vertex& vertex : part.mesh->vertices) {
      points.emplace_back(part.toWorld * Vec4(vertex.position, 1));
    }
    const auto& indices = part.mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      _field.AddTriangle(points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]);
    }
  }

  // In the open, a point lifted off the surface is as far from everything as it was lifted.
  float Openness(Vec3 point, Vec3 normal) const {
    float open = 1;
    // The short reach finds creases and the long one broader corners. With a cell of 0.1 and an
    // occlusion of 0.5, a reading of 0.255 at the reach of 0.48 is half clear, which scales the
    // light by 0.75.
    for (const float reach : {1.8f * _field.CellSize(), 0.48f}) {
      const float clear =
          InverseLerp(0.3f * _field.CellSize(), reach, _field.At(point + normal * reach));
      open *= 1 - _light.occlusion * (1 - clear);
    }
    return open;
  }

  // The nearer that a ray to the light passes by anything, the deeper the penumbra.
  float KeyVisibility(Vec3 point, Vec3 normal) const {
    const float cell = _field.CellSize();
    // Lifted by a cell, or the surface would shadow itself.
    const Vec3 start = point + normal * cell;
    float visible = 1;
    // With a cell of 0.1, a gap of 0.06 at a distance of 1 leaves 9 * 0.06 = 0.54 visible. Over
    // the second half of the reach `fading` lifts that, so shadows end softly instead of at a
    // line.
    for (float along = 1.5f * cell; along < _light.shadowReach && visible > 0;) {
      const float gap = _field.At(start + _toKey * along) - 0.45f * cell;
      const float fading = SmoothStep(0.5f, 1, along / _light.shadowReach);
      visible = std::min(visible, Clamp01(kShadowSharpness * gap / along) + fading);
      // The gap tells how far the ray can go without hitting anything. The lower limit keeps the
      // walk moving when the gap is zero or negative.
      along += std::max(gap * 0.7f, 0.6f * cell);
    }
    return SmoothStep(0, 1, visible);
  }

  Vec3 PointLightAt(Vec3 point, Vec3 normal) const {
    Vec3 sum;
    for (const PointLight& lamp : _light.points) {
      const Vec3 toLamp = lamp.position - point;
      const float near = SmoothStep(lamp.range, 0, glm::length(toLamp));
      sum += lamp.color * near * SmoothStep(-0.5f, 0.6f, glm::dot(normal, Normalize(toLamp)));
    }
    return sum;
  }

  const SceneryLight& _light;
  Vec3 _toKey;
  DistanceField _field;
};

// Appends one part's visible triangles to the baked mesh.
class PartBaker {
 public:
  PartBaker(const SceneryPart& part, const SceneryLight& light, const LightProbe& probe,
            BakedScenery& baked)
      : _part(part), _light(light), _probe(probe), _baked(baked) {}

  void Bake() {
    const glm::mat3 linear(_part.toWorld);
    const float determinant = glm::determinant(linear);
    // A part squashed flat has no inverse to take its normals from, so it is left out.
    if (determinant == 0) return;
    // Keeps normals at right angles to their surfaces when the scale is uneven.
    const glm::mat3 normals = glm::inverseTranspose(linear);
    for (const Vertex& vertex : _part.mesh->vertices) {
      _corners.push_back({.position = _part.toWorld * Vec4(vertex.position, 1),
                          .normal = Normalize(normals * vertex.normal),
                          .color = vertex.color * _part.material.color,
                          .glow = std::max(vertex.glow, _part.material.glow)});
    }
    const auto& indices = _part.mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Triangle front = {indices[i], indices[i + 1], indices[i + 2]};
      const Triangle back = {indices[i], indices[i + 2], indices[i + 1]};
      // A mirroring matrix reverses the winding, and the pass that draws this culls back faces, so
      // the order is swapped back.
      AddIfVisible(determinant > 0 ? front : back);
      if (_part.material.doubleSided) AddIfVisible(determinant > 0 ? back : front);
    }
  }

 private:
  using Triangle = std::array<std::uint32_t, 3>;
  static constexpr std::uint32_t kNone = ~0u;

  // Light and output index are filled in on first use, and a corner that no kept triangle touches
  // costs neither.
  struct Corner {
    Vec3 position;
    Vec3 normal;
    Color color;
    float glow = 0;
    std::optional<Vec4> light;  // With the fog's share in w.
    std::uint32_t baked = kNone;
  };

  void AddIfVisible(Triangle triangle) {
    const Vec3 a = _corners[triangle[0]].position;
    const Vec3 out =
        glm::cross(_corners[triangle[1]].position - a, _corners[triangle[2]].position - a);
    const float area = glm::length(out);
    // Dividing the dot product by the length of `out` gives the viewpoint's distance from the
    // plane, so a triangle that faces away stays if that is under 0.8. Both sides of a
    // double-sided one stay when the viewpoint is that close to its plane.
    if (area > 0 && glm::dot(out, _light.viewpoint - a) > -kViewpointSlack * area) Add(triangle, 0);
  }

  // Halves the longest edge that needs it. Both triangles on an edge agree, so no cracks open.
  void Add(Triangle triangle, int depth) {
    int longest = -1;
    float longestLength = 0;
    std::uint32_t middle = kNone;
    for (int edge = 0; edge < 3 && depth < kMaxSplitDepth; ++edge) {
      const std::uint32_t from = triangle[edge], to = triangle[(edge + 1) % 3];
      const float length = glm::distance(_corners[from].position, _corners[to].position);
      // An edge shorter than the best so far can't win, so its light isn't worked out. With edges
      // of 0.9, 0.7 and 0.5 where the first needs no split and the second does, the third isn't
      // asked about.
      if (length < std::max(kShortestSplit, longestLength)) continue;
      const std::uint32_t split = Split(from, to, length);
      if (split == kNone) continue;
      longest = edge;
      longestLength = length;
      middle = split;
    }
    if (longest < 0) {
      for (const std::uint32_t corner : triangle) _baked.indices.push_back(Emit(_corners[corner]));
      return;
    }
    // Both halves keep the winding of the whole.
    const std::uint32_t opposite = triangle[(longest + 2) % 3];
    Add({triangle[longest], middle, opposite}, depth + 1);
    Add({middle, triangle[(longest + 1) % 3], opposite}, depth + 1);
  }

  // The corner in the middle of that edge, or kNone where its ends tell the light well enough.
  std::uint32_t Split(std::uint32_t from, std::uint32_t to, float length) {
    Corner& a = _corners[from];
    Corner& b = _corners[to];
    const Vec3 position = (a.position + b.position) / 2.f;
    const Vec3 onStage = glm::clamp(position, _light.stage.min, _light.stage.max);
    // Detail thins out away from the stage: 3 units off it the factor is 4, so edges under 0.64
    // stay whole, and the length that forces a split grows from 1.1 to 4.4.
    const float coarseness = 1 + glm::distance(position, onStage);
    if (length < kShortestSplit * coarseness || std::min(a.glow, b.glow) >= 1) return kNone;

    // The smaller index goes first, so triangles that run along the edge in opposite directions
    // find the same entry.
    const std::uint64_t edge = std::uint64_t{std::min(from, to)} << 32 | std::max(from, to);
    // Stored as kNone before the test below, so a refusal is remembered as well as a split.
    const auto [entry, isNew] = _splits.try_emplace(edge, kNone);
    if (!isNew) return entry->second;

    Corner middle{position, Normalize(a.normal + b.normal), (a.color + b.color) / 2.f,
                  (a.glow + b.glow) / 2};
    // Compares the true light in the middle with what blending the ends would show. Ends of 0.2
    // and 0.6 blend to 0.4, so a middle of 0.45 is off by 0.05 and splits the edge, while 0.41
    // doesn't unless the edge is too long.
    const Vec4 error = glm::abs(LightOf(middle) - (LightOf(a) + LightOf(b)) / 2.f);
    const bool changes = std::max({error.r, error.g, error.b, error.w}) > kVisibleChange;
    if (!changes && length < kLongestEdge * coarseness) return kNone;
    // Copied after LightOf has filled in its light, which therefore isn't worked out again.
    _corners.push_back(middle);
    return entry->second = _corners.size() - 1;
  }

  // A full glow ignores both light and fog, and a partial one moves that share of the way there.
  Vec4 LightOf(Corner& corner) const {
    if (corner.glow >= 1) return {1, 1, 1, 0};
    if (!corner.light) {
      const Vec4 lit(_probe.LightAt(corner.position, corner.normal, _part.receivesShadows),
                     _probe.FogAt(corner.position));
      corner.light = Lerp(lit, Vec4(1, 1, 1, 0), corner.glow);
    }
    return *corner.light;
  }

  std::uint32_t Emit(Corner& corner) {
    if (corner.baked != kNone) return corner.baked;
    const Vec4 light = LightOf(corner);
    const Vec3 color = Lerp(Vec3(corner.color * light), Vec3(_light.fog), light.w);
    const Blend blend = _part.material.blend;
    const float alpha = blend == Blend::Opaque ? 1 : corner.color.a;
    // Premultiplied, so an alpha of 0 adds colour without dimming what is behind. A colour of 0.8
    // at an alpha of 0.5 is stored as 0.4, with 0.5 beside it if translucent and 0 if additive.
    _baked.vertices.push_back(
        {corner.position, ToPixel({color * alpha, blend == Blend::Additive ? 0 : alpha})});
    return corner.baked = _baked.vertices.size() - 1;
  }

  const SceneryPart& _part;
  const SceneryLight& _light;
  const LightProbe& _probe;
  BakedScenery& _baked;
  std::deque<Corner> _corners;  // Megabytes, which a vector would copy as it grew.
  std::unordered_map<std::uint64_t, std::uint32_t> _splits;
};

}  // namespace

BakedScenery BakeScenery(std::span<const SceneryPart> parts, const SceneryLight& light) {
  BakedScenery baked;
  if (parts.empty()) return baked;
  const LightProbe probe(parts, light);
  // Farthest first, and parts at equal distances keep their given order. Sorting is by the centre
  // of a whole part, so triangles within one stay in mesh order.
  std::multimap<float, const SceneryPart*, std::greater<>> blended;
  for (const SceneryPart& part : parts) {
    if (part.material.blend == Blend::Opaque) {
      PartBaker(part, light, probe, baked).Bake();
    } else {
      const Vec3 center = part.toWorld * Vec4(part.mesh->ComputeBounds().Center(), 1);
      blended.emplace(glm::distance(center, light.viewpoint), &part);
    }
  }
  // Has to be read between the two loops, as it marks where the blended triangles begin.
  baked.opaqueIndexCount = baked.indices.size();
  for (const auto& [distance, part] : blended) PartBaker(*part, light, probe, baked).Bake();
  return baked;
}

}  // namespace smithereens
