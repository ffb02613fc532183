/*
 * Breaks shapes into shards, one for each seed, where a shard's cell is the space nearer to its
 * seed than to the others. ScatterSeeds picks the seeds on a surface. CutSolid and CutDecal pass
 * triangles through CutShape, which emits those inside one cell whole and clips the rest against
 * the planes midway between seeds. Clip marks the edges it opens, Emit records them per cell, and
 * for solids Close joins them into rims and builds the broken sides. Distribute hands out whole
 * primitives without cutting. The shards gather the results of successive calls, while the other
 * buffers serve one call or one primitive.
 */
#include "engine/geometry/shard_cutter.h"

#include <algorithm>
#include <limits>

#include "engine/base/error.h"

namespace smithereens {
namespace {

// A wall starts this far below the surface, or it would speckle through an intact seam.
constexpr float kWallInset = 0.003f;
constexpr float kSamePoint = 1e-4f;

// How far a wall's top may stray from the cut, and its foot, as a share of the crust's thickness.
constexpr float kRimTolerance = 0.005f;
constexpr float kFootTolerance = 0.55f;

// Multiplied into the rim's colour, so a wall looks like a darker, redder edge of the surface
// above it.
constexpr Color kCrustShade{0.93f, 0.76f, 0.7f, 1};

std::uint32_t Append(Mesh& mesh, const Vertex& vertex) {
  mesh.vertices.push_back(vertex);
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// Neighbouring triangles are emitted close together, so a short search finds most shared vertices.
std::uint32_t AppendShared(Mesh& mesh, const Vertex& vertex) {
  constexpr std::size_t kLookBack = 24;
  const std::size_t count = mesh.vertices.size();
  // The lower limit is worked out with min, so that the unsigned index cannot wrap while the mesh
  // has fewer than 24 vertices.
  for (std::size_t i = count; i > count - std::min(count, kLookBack); --i) {
    const Vertex& known = mesh.vertices[i - 1];
    // For unit normals the limit of 0.9 is about 26 degrees, so vertices on two sides of a hard
    // edge stay apart.
    if (known.position == vertex.position && known.color == vertex.color &&
        glm::dot(known.normal, vertex.normal) > 0.9f) {
      return static_cast<std::uint32_t>(i - 1);
    }
  }
  return Append(mesh, vertex);
}

// The normal must have unit length for `depth` to be a true distance.
Vec3 Below(const Vertex& vertex, float depth) { return vertex.position - vertex.normal * depth; }

// Which points to keep so that the line strays no further than `tolerance`; both ends are kept.
std::vector<std::size_t> Simplify(std::span<const Vertex> line, float tolerance) {
  // Tells whether a point between the two lies too far from the straight segment that would
  // replace them.
  const auto strays = [&](std::size_t first, std::size_t last) {
    const Vec3 start = line[first].position, chord = line[last].position - start;
    // A closed loop ends where it starts, so its chord can have no length, and the floor avoids
    // dividing by zero.
    const float lengthSquared = std::max(glm::dot(chord, chord), 1e-12f);
    return std::ranges::any_of(line.subspan(first + 1, last - first - 1), [&](const Vertex& point) {
      const float share = Clamp01(glm::dot(point.position - start, chord) / lengthSquared);
      return DistanceSquared(point.position, start + chord * share) > tolerance * tolerance;
    });
  };
  std::vector<std::size_t> kept{0};
  for (std::size_t i = 2; i < line.size(); ++i) {
    // When the chord to point i strays, the point before it is the last that worked. It is kept
    // and the next chord starts there. The line needs at least two points, which always yield both
    // ends.
    if (strays(kept.back(), i)) kept.push_back(i - 1);
  }
  kept.push_back(line.size() - 1);
  return kept;
}

// From a stretch of rim down to a straight foot.
void AddWall(Mesh& shard, std::span<const Vertex> rim, Vec3 facing, float depth) {
  const auto add = [&](const Vertex& top, float below) {
    return Append(shard, {Below(top, below), facing, {}, top.color * kCrustShade});
  };
  std::uint32_t foot = add(rim.front(), depth), previous = add(rim.front(), kWallInset);
  for (std::size_t i = 1; i < rim.size(); ++i) {
    const std::uint32_t top = add(rim[i], kWallInset);
    shard.indices.insert(shard.indices.end(), {top, previous, foot});
    previous = top;
    if (i != rim.size() / 2) continue;
    const std::uint32_t farFoot = add(rim.back(), depth);
    shard.indices.insert(shard.indices.end(), {top, foot, farFoot});
    foot = farFoot;
  }
}

}  // namespace

std::vector<Vec3> ShardCutter::ScatterSeeds(const Shape& surface, int count, RandomSource& random) {
  if (surface.IsEmpty()) throw Error("an empty shape cannot be cut into shards");
  const Mesh& mesh = surface.Geometry();
  const auto corner = [&](std::size_t triangle, int k) {
    return mesh.vertices[mesh.indices[3 * triangle + k]].position;
  };
  // Running totals of doubled triangle areas; the doubling cancels out, since the draw is scaled
  // by the same total. With totals of 1 and 4, a draw of 2.5 picks the second triangle, which is
  // thus hit three times as often.
  std::vector<float> areaUpTo;
  float area = 0;
  for (std::size_t i = 0; i < surface.TriangleCount(); ++i) {
    area += glm::length(glm::cross(corner(i, 1) - corner(i, 0), corner(i, 2) - corner(i, 0)));
    areaUpTo.push_back(area);
  }
  const auto anyPoint = [&] {
    const std::size_t i =
        std::ranges::lower_bound(areaUpTo, random.Value() * area) - areaUpTo.begin();
    const Vec3 onEdge = Lerp(corner(i, 1), corner(i, 2), random.Value());
    // The square root spreads points evenly over the triangle. Without it they would crowd at
    // corner 0: the half of the way nearest that corner holds only a quarter of the area.
    return Lerp(corner(i, 0), onEdge, std::sqrt(random.Value()));
  };

  // The loneliest of a few candidates: cells come out irregular, but never as slivers.
  constexpr int kCandidates = 12;
  std::vector<Vec3> seeds;
  while (std::ssize(seeds) < count) {
    Vec3 best;
    // Below any real gap, so the first candidate is always taken, even if it falls on an existing
    // seed.
    float bestGap = -1;
    for (int i = 0; i < kCandidates; ++i) {
      const Vec3 candidate = anyPoint();
      float gap = std::numeric_limits<float>::max();
      for (Vec3 seed : seeds) gap = std::min(gap, DistanceSquared(candidate, seed));
      if (gap > bestGap) best = candidate, bestGap = gap;
    }
    seeds.push_back(best);
  }
  return seeds;
}

ShardCutter::ShardCutter(std::vector<Vec3> seeds)
    : _seeds(std::move(seeds)), _shards(_seeds.size()), _cuts(_seeds.size()) {
  if (_seeds.empty()) throw Error("a shard cutter needs at least one seed");
}

void ShardCutter::CutSolid(const Shape& shape, const Filling& filling) {
  CutShape(shape, &filling);
}

void ShardCutter::CutDecal(const Shape& shape) { CutShape(shape, nullptr); }

// Gives each primitive whole to the cell that holds the centre of its bounds, for parts that
// should not be split.
void ShardCutter::Distribute(const Shape& shape) {
  const std::vector<Vertex>& vertices = shape.Geometry().vertices;
  _emitted.assign(vertices.size(), -1);
  for (std::span<const std::uint32_t> primitive : shape.Primitives()) {
    Bounds bounds;
    for (std::uint32_t index : primitive) bounds.Enclose(vertices[index].position);
    Mesh& shard = _shards[CellOf(bounds.Center())];
    for (std::uint32_t index : primitive) {
      // Remembers a vertex's index in the shard, so that triangles sharing it keep sharing it. One
      // slot per vertex suffices because merged primitives have separate vertices.
      if (_emitted[index] < 0) _emitted[index] = Append(shard, vertices[index]);
      shard.indices.push_back(_emitted[index]);
    }
  }
}

std::size_t ShardCutter::CellOf(Vec3 point) const {
  std::size_t nearest = 0;
  float nearestGap = std::numeric_limits<float>::max();
  for (std::size_t cell = 0; cell < _seeds.size(); ++cell) {
    const float gap = DistanceSquared(point, _seeds[cell]);
    // On a tie the cell with the lower number wins.
    if (gap < nearestGap) nearest = cell, nearestGap = gap;
  }
  return nearest;
}

// Without a filling the cut edges stay open, as for decals.
void ShardCutter::CutShape(const Shape& shape, const Filling* filling) {
  const std::vector<Vertex>& vertices = shape.Geometry().vertices;
  std::vector<std::size_t> cells;
  cells.reserve(vertices.size());
  for (const Vertex& vertex : vertices) cells.push_back(CellOf(vertex.position));
  _emitted.assign(vertices.size(), -1);

  Polygon triangle(3);
  for (std::span<const std::uint32_t> primitive : shape.Primitives()) {
    for (std::size_t i = 0; i < primitive.size(); i += 3) {
      const std::size_t cell = cells[primitive[i]];
      // Cells are convex, so a triangle with all its corners in one lies wholly inside it.
      const bool isWhole = cells[primitive[i + 1]] == cell && cells[primitive[i + 2]] == cell;
      for (int k = 0; k < 3; ++k) {
        const std::uint32_t index = primitive[i + k];
        // An original vertex may be reused only by whole triangles, as it then belongs to a single
        // shard. Corners of a split triangle can go to several shards, so they get -1.
        triangle[k] = {vertices[index], isWhole ? static_cast<int>(index) : -1};
      }
      isWhole ? Emit(triangle, cell) : CutTriangle(triangle);
    }
    for (std::size_t cell = 0; cell < _seeds.size(); ++cell) {
      // Closing after each primitive keeps the rims of different primitives from being joined to
      // each other.
      if (filling) Close(cell, *filling);
      _cuts[cell].clear();
    }
  }
}

// Cuts a triangle among the cells that may own part of it. The difference between squared
// distances to two seeds changes linearly across the triangle, so testing the corners is enough.
void ShardCutter::CutTriangle(const Polygon& triangle) {
  // A cell can have a part of the triangle only if it beats the first corner's at some corner.
  const std::size_t first = CellOf(triangle[0].vertex.position);
  _nearCells.clear();
  for (std::size_t cell = 0; cell < _seeds.size(); ++cell) {
    if (std::ranges::any_of(triangle, [&](const Corner& corner) {
          return DistanceSquared(corner.vertex.position, _seeds[cell]) <=
                 DistanceSquared(corner.vertex.position, _seeds[first]);
        })) {
      _nearCells.push_back(cell);
    }
  }
  for (std::size_t cell : _nearCells) {
    // Each cell starts from the full triangle and is clipped against every other near cell. What
    // remains is its own part, possibly nothing, and Emit adds nothing for an empty polygon.
    _piece = triangle;
    for (std::size_t other : _nearCells) {
      if (other != cell && !_piece.empty()) Clip(_piece, cell, other);
    }
    Emit(_piece, cell);
  }
}

// Keeps the part of a convex polygon on the cell's side of the plane midway between two seeds.
// `beyond` is negative on that side and zero on the plane.
void ShardCutter::Clip(Polygon& polygon, std::size_t cell, std::size_t other) {
  const Vec3 middle = (_seeds[cell] + _seeds[other]) / 2.f, away = _seeds[other] - _seeds[cell];
  const auto beyond = [&](const Corner& c) { return glm::dot(c.vertex.position - middle, away); };
  _clipped.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& a = polygon[i];
    const Corner& b = polygon[(i + 1) % polygon.size()];
    const float beyondA = beyond(a), beyondB = beyond(b);
    const bool keepsA = beyondA <= 0;
    if (keepsA) _clipped.push_back(a);
    // Both ends lie on the same side, so the edge does not cross the plane.
    if (keepsA == (beyondB <= 0)) continue;
    // Blending from the same end whichever side asks gives both sides the very same point.
    Vertex crossing = keepsA == (cell < other)
                          ? MixVertices(a.vertex, b.vertex, beyondA / (beyondA - beyondB))
                          : MixVertices(b.vertex, a.vertex, beyondB / (beyondB - beyondA));
    crossing.normal = Normalize(crossing.normal);
    // Where the outline leaves the kept side, the next edge runs along the plane and is a new cut.
    // Where it comes back, the next edge is the rest of the old one and stays a cut only if that
    // was one.
    _clipped.push_back({crossing, -1, keepsA || a.startsCut});
  }
  polygon.swap(_clipped);
}

// Adds the polygon as a fan from its first corner, which works because it is convex: five corners
// give three triangles. Cut edges are stored in the polygon's winding order, so one cut's end
// meets the next one's start.
void ShardCutter::Emit(const Polygon& polygon, std::size_t cell) {
  Mesh& shard = _shards[cell];
  std::uint32_t first = 0, previous = 0;
  for (std::size_t k = 0; k < polygon.size(); ++k) {
    const Corner& corner = polygon[k];
    if (corner.source >= 0 && _emitted[corner.source] < 0) {
      _emitted[corner.source] = AppendShared(shard, corner.vertex);
    }
    const std::uint32_t index =
        corner.source >= 0 ? _emitted[corner.source] : AppendShared(shard, corner.vertex);
    if (k == 0) first = index;
    if (k >= 2) shard.indices.insert(shard.indices.end(), {first, previous, index});
    previous = index;
    if (corner.startsCut) {
      _cuts[cell].push_back({corner.vertex, polygon[(k + 1) % polygon.size()].vertex});
    }
  }
}

// Joins the cell's open edges end to end. A closed loop's last point repeats its first.
std::vector<std::vector<Vertex>> ShardCutter::TakeRims(std::size_t cell) {
  std::vector<Cut>& cuts = _cuts[cell];
  std::vector<std::vector<Vertex>> rims;
  while (!cuts.empty()) {
    auto next = cuts.end();
    if (!rims.empty()) {
      const auto gap = [end = rims.back().back().position](const Cut& cut) {
        return DistanceSquared(cut.from.position, end);
      };
      next = std::ranges::min_element(cuts, {}, gap);
      // The nearest start is still too far from the rim's end, so this rim is finished and another
      // begins.
      if (gap(*next) > kSamePoint * kSamePoint) next = cuts.end();
    }
    if (next == cuts.end()) {
      next = cuts.begin();
      rims.push_back({next->from});
    }
    rims.back().push_back(next->to);
    *next = cuts.back();
    // The last cut has filled the gap, so removal is cheap; the order of the cuts does not matter.
    cuts.pop_back();
  }
  return rims;
}

// Each rim gets a wall down through the crust, and from its foot a fan to one point in the middle.
// That is far fewer triangles than an inner copy of the surface.
void ShardCutter::Close(std::size_t cell, const Filling& filling) {
  // Averages over the cut edges, weighted by length so that many tiny edges do not count more than
  // one long one. They must be summed before TakeRims, which empties the list.
  Vec3 middle, inward;
  float perimeter = 0;
  for (const auto& [from, to] : _cuts[cell]) {
    const float length = glm::distance(from.position, to.position);
    middle += (Below(from, filling.thickness) + Below(to, filling.thickness)) * (length / 2);
    inward -= (from.normal + to.normal) * (length / 2);
    perimeter += length;
  }
  // The cell has no cut edges in this primitive, and the averages below would divide by zero.
  if (perimeter <= 0) return;

  Mesh& shard = _shards[cell];
  for (const std::vector<Vertex>& fullRim : TakeRims(cell)) {
    std::vector<Vertex> rim;
    for (std::size_t i : Simplify(fullRim, kRimTolerance)) rim.push_back(fullRim[i]);
    // The foot may be much coarser than the rim: a thickness of 0.1 allows it to stray 0.055. The
    // result indexes `rim`, and each pair of neighbours bounds one flat wall.
    const std::vector<std::size_t> feet = Simplify(rim, filling.thickness * kFootTolerance);
    for (std::size_t i = 1; i < feet.size(); ++i) {
      const Vertex& from = rim[feet[i - 1]];
      const Vertex& to = rim[feet[i]];
      // Along the rim crossed with the surface normal points away from the shard: an edge along +X
      // on a surface facing +Z gives -Y.
      const Vec3 facing =
          Normalize(glm::cross(Normalize(to.position - from.position), from.normal + to.normal));
      // A stretch whose ends coincide has no direction and gets no wall.
      if (facing == Vec3()) continue;
      AddWall(shard, {&from, &to + 1}, facing, filling.thickness);

      // Points into the solid and leans towards the wall, so that the core is shaded as if
      // rounded.
      const Vec3 normal = Normalize(inward / perimeter + facing * 0.4f);
      const Paint& core = filling.core;
      // Taken against the rim's direction, so the triangle faces inwards, away from the outer
      // surface. All rims of the cell meet in the same middle point.
      for (Vec3 corner :
           {Below(to, filling.thickness), Below(from, filling.thickness), middle / perimeter}) {
        shard.indices.push_back(
            Append(shard, {corner, normal, {}, core.color, core.gloss, core.glow}));
      }
    }
  }
}

}  // namespace smithereens
