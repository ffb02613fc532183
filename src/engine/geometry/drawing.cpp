/*
 * Turns flat outlines into thin meshes and lays such drawings on the front of a solid. Fill cuts
 * an outline into triangles, Stroke runs a ribbon along a line, and Layers stacks figures towards
 * smaller z, which is the front throughout. A Relief sorts a solid's front triangles into a grid
 * of cells when it is made; Find then looks a point up in its cell, and Nearest falls back to the
 * rim where Find has no hit. Lay hands Nearest to a DecalBuilder, which splits triangles in flat
 * coordinates and moves them onto the surface only at the end.
 */
#include "engine/geometry/drawing.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "engine/base/error.h"

namespace smithereens {
namespace {

// A decal may sag by kMaxSag between its vertices, so both gaps are larger than that.
constexpr float kMaxSag = 0.0018f;
constexpr float kLayerGap = 0.003f;
constexpr float kDecalLift = 0.005f;
constexpr float kShortestEdge = 0.04f;
constexpr float kSmallestArea = 2e-5f;  // Every division halves the area, so this ends it.

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vertex FlatVertex(Vec2 point) { return {{point, 0}, -kForward}; }

// A corner is an ear if it does not turn clockwise and no other point of the ring lies in or on
// its triangle. Points are compared by position, so a repeat of a corner does not block it.
bool IsEar(const Outline& points, const std::vector<std::uint32_t>& ring, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(ring, [&](std::uint32_t index) {
           const Vec2 p = points[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                  Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
         });
}

// Divides a drawing's triangles until each edge follows the surface. Whether an edge is divided
// depends on that edge alone, so neighbours agree and no crack opens.
class DecalBuilder {
 public:
  DecalBuilder(const Mesh& drawing, std::function<Vertex(Vec2)> surfaceAt)
      : _surfaceAt(std::move(surfaceAt)), _flat{drawing.vertices, {}} {
    // _ground runs parallel to the vertices and has to be filled before Add, which reads both.
    for (const Vertex& vertex : _flat.vertices)
      _ground.push_back(_surfaceAt(Vec2(vertex.position)));
    for (std::size_t i = 0; i < drawing.indices.size(); i += 3) {
      Add({drawing.indices[i], drawing.indices[i + 1], drawing.indices[i + 2]});
    }
  }

  Mesh Finish() && {
    for (std::size_t i = 0; i < _ground.size(); ++i) {
      Vertex& vertex = _flat.vertices[i];
      // Smaller z is further forward, so it adds to the lift: a layer drawn at z = -0.003 ends
      // 0.008 off the surface.
      vertex.position = _ground[i].position + _ground[i].normal * (kDecalLift - vertex.position.z);
      vertex.normal = FromToRotation(-kForward, _ground[i].normal) * vertex.normal;
    }
    return std::move(_flat);
  }

 private:
  static constexpr std::uint32_t kWhole = 0;  // No midpoint is the first vertex.

  void Add(std::array<std::uint32_t, 3> corners) {
    const auto corner = [&](int i) { return Vec2(_flat.vertices[corners[i]].position); };
    const bool isSliver =
        std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) < 2 * kSmallestArea;
    int longest = -1;
    float longestLength = 0;
    for (int i = 0; i < 3 && !isSliver; ++i) {
      const std::uint32_t a = corners[i], b = corners[(i + 1) % 3];
      const float length = glm::distance(_flat.vertices[a].position, _flat.vertices[b].position);
      // The length is tested first because Midpoint may add a vertex.
      if (length > std::max(longestLength, kShortestEdge) && Midpoint(a, b) != kWhole) {
        longest = i;
        longestLength = length;
      }
    }
    if (longest < 0) {
      _flat.indices.insert(_flat.indices.end(), corners.begin(), corners.end());
      return;
    }
    // Puts the edge to divide between corners 0 and 1. Rotating keeps the winding, and both halves
    // inherit it.
    std::rotate(corners.begin(), corners.begin() + longest, corners.end());
    const std::uint32_t middle = Midpoint(corners[0], corners[1]);
    Add({corners[0], middle, corners[2]});
    Add({middle, corners[1], corners[2]});
  }

  std::uint32_t Midpoint(std::uint32_t a, std::uint32_t b) {
    // The lower index goes in the upper half, so 3 to 7 and 7 to 3 are one entry, and the
    // triangles on both sides share the middle vertex. An edge that stays whole is remembered too.
    const std::uint64_t edge = std::uint64_t{std::min(a, b)} << 32 | std::max(a, b);
    const auto [entry, isNew] = _midpoints.try_emplace(edge, kWhole);
    if (!isNew) return entry->second;
    const Vertex middle = MixVertices(_flat.vertices[a], _flat.vertices[b], 0.5f);
    const Vertex ground = _surfaceAt(Vec2(middle.position));
    const Vec3 chord = (_ground[a].position + _ground[b].position) / 2.f;
    // Measures how far the surface stands off the middle of the chord. At the front of a ball of
    // radius 0.5, an edge of 0.1 sags 0.0025 and is divided; its halves sag about 0.0006 and stay
    // whole.
    if (std::abs(glm::dot(ground.position - chord, ground.normal)) <= kMaxSag) return kWhole;
    _flat.vertices.push_back(middle);
    _ground.push_back(ground);
    return entry->second = static_cast<std::uint32_t>(_ground.size() - 1);
  }

  std::function<Vertex(Vec2)> _surfaceAt;
  Mesh _flat;
  std::vector<Vertex> _ground;  // The surface under each vertex.
  std::unordered_map<std::uint64_t, std::uint32_t> _midpoints;
};

}  // namespace

Shape Fill(const Outline& outline) {
  const Outline points = Anticlockwise(outline);
  Mesh mesh;
  for (Vec2 point : points) mesh.vertices.push_back(FlatVertex(point));
  std::vector<std::uint32_t> ring(points.size());
  std::iota(ring.begin(), ring.end(), 0);
  // Clips ears. Skipping a corner after each one keeps the triangles plump.
  for (std::size_t at = 0, misses = 0; ring.size() >= 3; ++at) {
    at %= ring.size();
    const std::uint32_t before = ring[(at + ring.size() - 1) % ring.size()];
    const std::uint32_t after = ring[(at + 1) % ring.size()];
    // After more misses in a row than the ring has corners, a corner is clipped though it is no
    // ear, so the loop ends even for an outline that crosses itself.
    if (IsEar(points, ring, points[before], points[ring[at]], points[after]) ||
        ++misses > ring.size()) {
      AddTriangle(mesh, before, ring[at], after);
      // The next corner slides into this place, and the loop's own step then passes over it.
      ring.erase(ring.begin() + at);
      misses = 0;
    }
  }
  return Shape(std::move(mesh));
}

Shape Disc(float radius, int sides) { return Fill(OvalOutline(Vec2(radius), sides)); }

Shape Oval(float radiusX, float radiusY) { return Fill(OvalOutline({radiusX, radiusY})); }

Shape Quad(Vec2 size) {
  return Shape(GridMesh(1, 1, [&](int column, int row) {
    const Vec2 uv(column, row);
    return Vertex{{(uv - 0.5f) * size, 0}, -kForward, uv};
  }));
}

Shape Stroke(const Outline& line, float width) {
  if (line.size() < 2) return {};
  const int last = static_cast<int>(line.size()) - 1;
  const int capSteps = width < 0.025f ? 1 : 2;
  return Shape(GridMesh(1, last + 2 * capSteps, [&](int column, int row) {
    const int i = std::clamp(row - capSteps, 0, last);
    // The angle is 0 along the line itself and grows in the rows beyond its ends, which rounds the
    // caps. With two cap steps the last row is at 75 * 2 / 2.1 = 71 degrees, where the ribbon has
    // about a third of its width.
    const Vec2 tilt = OnCircle(75.f * (row - capSteps - i) / (capSteps + 0.1f));
    const Vec2 along = Normalize(line[std::min(i + 1, last)] - line[std::max(i - 1, 0)]);
    const Vec2 across = Vec2(-along.y, along.x) * (column ? 1.f : -1.f);
    return FlatVertex(line[i] + (across * tilt.x + along * tilt.y) * (width / 2));
  }));
}

Shape Layers(std::initializer_list<Shape> figures) {
  Shape stack;
  for (const Shape& figure : figures) {
    const float front = stack.IsEmpty() ? 0 : stack.Geometry().ComputeBounds().min.z - kLayerGap;
    stack += figure.At(0, 0, front);
  }
  return stack;
}

Outline Anticlockwise(Outline outline) {
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

Relief::Relief(const Shape& shape)
    : _mesh(shape.Geometry()), _bounds(_mesh.ComputeBounds()), _cells(kCells * kCells) {
  for (std::uint32_t i = 0; i < _mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return Vec2(_mesh.vertices[_mesh.indices[i + k]].position); };
    const Vec2 a = corner(0), b = corner(1), c = corner(2);
    // Front triangles run clockwise in x and y. Leaving out the rest, edge-on ones included, also
    // keeps Find from dividing by a zero area.
    if (Cross(b - a, c - a) > -1e-9f) continue;
    // Listed in every cell its bounding box touches, so that Find needs to search only one.
    const IVec2 low = CellOf(glm::min(a, glm::min(b, c))),
                high = CellOf(glm::max(a, glm::max(b, c)));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) _cells[y * kCells + x].push_back(i);
    }
  }
}

std::optional<Vertex> Relief::Find(Vec2 point) const {
  std::optional<Vertex> front;
  const IVec2 cell = CellOf(point);
  for (std::uint32_t first : _cells[cell.y * kCells + cell.x]) {
    const Vertex* corners[3];
    for (int k = 0; k < 3; ++k) corners[k] = &_mesh.vertices[_mesh.indices[first + k]];
    const auto to = [&](int k) { return Vec2(corners[k]->position) - point; };
    Vec3 weights(Cross(to(1), to(2)), Cross(to(2), to(0)), Cross(to(0), to(1)));
    weights /= weights.x + weights.y + weights.z;
    // The slack keeps a point on a shared edge from being missed by both triangles.
    if (std::min({weights.x, weights.y, weights.z}) < -1e-4f) continue;

    Vertex hit = *corners[0];
    hit.position = hit.normal = {};
    for (int k = 0; k < 3; ++k) {
      hit.position += corners[k]->position * weights[k];
      hit.normal += corners[k]->normal * weights[k];
    }
    // Rises from the facet to the curved surface that its normals describe.
    float rise = 0;
    // Halfway between two vertices 60 degrees apart on a circle of radius 1, this gives 0.125,
    // where the true arc rises 0.134. A negative rise, as in a hollow, is ignored below.
    for (int k = 0; k < 3; ++k) {
      rise += weights[k] * glm::dot(corners[k]->position - hit.position, corners[k]->normal) / 2;
    }
    hit.normal = Normalize(hit.normal);
    hit.position += hit.normal * std::max(rise, 0.f);
    if (!front || hit.position.z < front->position.z) front = hit;
  }
  return front;
}

Shape Relief::Lay(const Shape& drawing) const {
  return Shape(DecalBuilder(drawing.Geometry(), [this](Vec2 p) { return Nearest(p); }).Finish());
}

Shape Relief::Stick(const Shape& ornament, Vec2 point) const {
  const Vertex ground = Nearest(point);
  return ornament.Transformed(Compose(ground.position, LookRotation(-ground.normal)));
}

IVec2 Relief::CellOf(Vec2 point) const {
  const Vec2 share = (point - Vec2(_bounds.min)) / glm::max(Vec2(_bounds.Size()), 1e-6f);
  // A point outside the bounds falls into a border cell, and one on the far edge keeps a valid
  // index.
  return IVec2(glm::clamp(share * float{kCells}, 0.f, kCells - 1.f));
}

Vertex Relief::Nearest(Vec2 point) const {
  if (const std::optional<Vertex> hit = Find(point)) return *hit;
  // Halves the way from the centre of the bounds to the point, keeping the last hit. Ten rounds
  // narrow the rim down to 1/1024 of that distance. It is the rim along this line, not the closest
  // one, and the centre itself must lie on the shape.
  Vec2 inside(_bounds.Center()), outside = point;
  std::optional<Vertex> rim = Find(inside);
  if (!rim) throw Error("nothing to draw on at ({}, {})", point.x, point.y);
  for (int i = 0; i < 10; ++i) {
    const Vec2 middle = (inside + outside) / 2.f;
    const std::optional<Vertex> hit = Find(middle);
    (hit ? inside : outside) = middle;
    if (hit) rim = hit;
  }
  return *rim;
}

}  // namespace smithereens
