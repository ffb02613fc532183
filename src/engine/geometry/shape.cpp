/*
 * Builds models by value: a step copies the shape, changes the copy's vertices or indices and
 * returns it, while operator+= grows the shape in place. A shape holds a vertex list, an index
 * list and the offsets at which the indices of each merged primitive end. Merging shifts indices
 * and offsets to follow what is there already, and Without rebuilds all three lists. Mirroring and
 * inverting must turn normals and winding together, because both tell which side is outside.
 */
#include "engine/geometry/shape.h"

#include <algorithm>
#include <limits>

namespace smithereens {
namespace {

void Apply(const Paint& paint, Vertex& vertex) {
  vertex.color = paint.color;
  vertex.gloss = paint.gloss;
  vertex.glow = paint.glow;
}

Vec3 AreaNormal(const Mesh& mesh, const std::uint32_t* corners) {
  const Vec3 a = mesh.vertices[corners[0]].position;
  return glm::cross(mesh.vertices[corners[1]].position - a, mesh.vertices[corners[2]].position - a);
}

}  // namespace

// The whole mesh counts as one primitive. Its size is read from _mesh, which is declared first and
// so already holds the indices, not from the emptied argument.
Shape::Shape(Mesh mesh) : _mesh(std::move(mesh)), _primitiveEnds{_mesh.indices.size()} {}

Shape::Shape(std::initializer_list<Shape> shapes) {
  for (const Shape& shape : shapes) *this += shape;
}

Shape& Shape::operator+=(const Shape& other) {
  // Inserting a vector's own range into itself is not allowed, as growth would invalidate the
  // iterators, so a shape added to itself is copied first.
  if (&other == this) return *this += Shape(other);
  const auto firstVertex = static_cast<std::uint32_t>(_mesh.vertices.size());
  const std::size_t firstIndex = _mesh.indices.size();
  _mesh.vertices.insert(_mesh.vertices.end(), other._mesh.vertices.begin(),
                        other._mesh.vertices.end());
  // Added to a shape of 4 vertices and 6 indices, index 2 becomes 6 and a primitive end of 6
  // becomes 12.
  for (std::uint32_t index : other._mesh.indices) _mesh.indices.push_back(firstVertex + index);
  for (std::size_t end : other._primitiveEnds) _primitiveEnds.push_back(firstIndex + end);
  return *this;
}

Shape Shape::At(Vec3 offset) const {
  Shape result = *this;
  for (Vertex& vertex : result._mesh.vertices) vertex.position += offset;
  return result;
}

Shape Shape::Turned(Quat rotation) const { return Transformed(glm::mat4_cast(rotation)); }

Shape Shape::Turned(float x, float y, float z) const { return Turned(FromEuler({x, y, z})); }

Shape Shape::Pointed(Vec3 direction) const {
  return Turned(FromToRotation(kUp, Normalize(direction)));
}

Shape Shape::Scaled(Vec3 factors) const { return Transformed(Compose({}, {}, factors)); }

Shape Shape::Transformed(const Mat4& matrix) const {
  const glm::mat3 linear(matrix);
  const Vec3 offset(matrix[3]);
  // A negative determinant means a reflection, which turns triangles inside out. The cofactors
  // then point inwards as well, hence the factor of -1 here and the swapped winding below. For
  // Scaled(-1, 1, 1) a normal of +X becomes -X and +Y stays +Y.
  const bool reflects = glm::determinant(linear) < 0;
  // The cofactors carry normals as the inverse transpose does, and survive a scale of zero.
  const glm::mat3 normals =
      glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                glm::cross(linear[0], linear[1])) *
      (reflects ? -1.f : 1.f);
  Shape result = *this;
  for (Vertex& vertex : result._mesh.vertices) {
    vertex.position = linear * vertex.position + offset;
    const Vec3 normal = normals * vertex.normal;
    // A normal that is flattened to nothing keeps its old direction instead of being divided by
    // zero.
    if (const float length = glm::length(normal); length > 0) vertex.normal = normal / length;
  }
  if (reflects) result.FlipWinding();
  return result;
}

// Finds the new normal by finite differences: two tangents are followed a small step through the
// warp, and their cross product is the normal. The tangents are ordered so that a warp that
// changes nothing gives the old normal back. The warp is called three times per vertex, also at
// points just off the surface, so it must be defined there too.
Shape Shape::Warped(const std::function<Vec3(Vec3)>& warp) const {
  constexpr float kStep = 0.004f;
  Shape result = *this;
  for (Vertex& vertex : result._mesh.vertices) {
    const Vec3 across = AnyPerpendicular(vertex.normal);
    const Vec3 along = glm::cross(vertex.normal, across);
    const Vec3 moved = warp(vertex.position);
    vertex.normal = Normalize(glm::cross((warp(vertex.position + across * kStep) - moved) / kStep,
                                         (warp(vertex.position + along * kStep) - moved) / kStep));
    // The position moves last, since the steps above start from the old one.
    vertex.position = moved;
  }
  return result;
}

Shape Shape::Repeated(int count, Vec3 step) const {
  Shape result;
  for (int i = 0; i < count; ++i) result += At(step * static_cast<float>(i));
  return result;
}

Shape Shape::Ringed(int count, Vec3 axis) const {
  Shape result;
  // The full turn is divided by the count, so the last copy stops one step short of the first:
  // four copies stand at 0, 90, 180 and 270 degrees.
  for (int i = 0; i < count; ++i) result += Turned(AngleAxis(360.f * i / count, axis));
  return result;
}

Shape Shape::Painted(Paint paint) const {
  Shape result = *this;
  for (Vertex& vertex : result._mesh.vertices) Apply(paint, vertex);
  return result;
}

Shape Shape::PaintedBy(const std::function<Paint(Vec3)>& paintAt) const {
  Shape result = *this;
  for (Vertex& vertex : result._mesh.vertices) Apply(paintAt(vertex.position), vertex);
  return result;
}

// Measures the extent along the axis first, then paints by each vertex's share of it: with heights
// from 1 to 3, a vertex at 2 gets an even blend. The axis need not have unit length, as its length
// cancels out of the share.
Shape Shape::Graded(Paint low, Paint high, Vec3 axis) const {
  float lowest = std::numeric_limits<float>::max();
  float highest = -lowest;
  for (const Vertex& vertex : _mesh.vertices) {
    lowest = std::min(lowest, glm::dot(vertex.position, axis));
    highest = std::max(highest, glm::dot(vertex.position, axis));
  }
  return PaintedBy([&](Vec3 position) {
    const float share = InverseLerp(lowest, highest, glm::dot(position, axis));
    return Paint(Lerp(low.color, high.color, share), Lerp(low.gloss, high.gloss, share),
                 Lerp(low.glow, high.glow, share));
  });
}

Shape Shape::Tinted(Color tint) const {
  Shape result = *this;
  for (Vertex& vertex : result._mesh.vertices) vertex.color *= tint;
  return result;
}

// Gives every index a vertex of its own, so that corners can carry their triangle's normal without
// sharing it with neighbours. The number and order of indices stay the same, which keeps the
// primitive ends valid.
Shape Shape::Faceted() const {
  Shape result = *this;
  result._mesh.vertices.clear();
  for (std::size_t i = 0; i < _mesh.indices.size(); ++i) {
    Vertex& vertex = result._mesh.vertices.emplace_back(_mesh.vertices[_mesh.indices[i]]);
    // Rounds down to the triangle's first index: 7 gives 6.
    vertex.normal = Normalize(AreaNormal(_mesh, &_mesh.indices[i - i % 3]));
    result._mesh.indices[i] = static_cast<std::uint32_t>(i);
  }
  return result;
}

Shape Shape::InsideOut() const {
  Shape result = *this;
  for (Vertex& vertex : result._mesh.vertices) vertex.normal = -vertex.normal;
  result.FlipWinding();
  return result;
}

Shape Shape::Without(const std::function<bool(Vec3, Vec3)>& hidden) const {
  constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
  // Maps old vertex numbers to new ones. A vertex is copied when the first triangle that stays
  // needs it, so vertices used only by dropped triangles disappear.
  std::vector<std::uint32_t> renumbered(_mesh.vertices.size(), kUnused);
  Shape result;
  for (std::span<const std::uint32_t> primitive : Primitives()) {
    for (std::size_t i = 0; i < primitive.size(); i += 3) {
      const auto corners = primitive.subspan(i, 3);
      Vec3 centre;
      for (std::uint32_t corner : corners) centre += _mesh.vertices[corner].position / 3.f;
      if (hidden(centre, glm::normalize(AreaNormal(_mesh, corners.data())))) continue;
      for (std::uint32_t corner : corners) {
        if (renumbered[corner] == kUnused) {
          renumbered[corner] = static_cast<std::uint32_t>(result._mesh.vertices.size());
          result._mesh.vertices.push_back(_mesh.vertices[corner]);
        }
        result._mesh.indices.push_back(renumbered[corner]);
      }
    }
    // A primitive that lost all its triangles repeats the previous end, and Primitives skips such
    // empty ranges.
    result._primitiveEnds.push_back(result._mesh.indices.size());
  }
  return result;
}

// Ends of 6, 6 and 12 give two spans, 0 to 6 and 6 to 12. The spans point into this shape's
// indices, so they are valid only while the shape lives and its indices are unchanged.
std::vector<std::span<const std::uint32_t>> Shape::Primitives() const {
  std::vector<std::span<const std::uint32_t>> primitives;
  std::size_t begin = 0;
  for (std::size_t end : _primitiveEnds) {
    if (end > begin) primitives.emplace_back(_mesh.indices.data() + begin, end - begin);
    begin = end;
  }
  return primitives;
}

void Shape::FlipWinding() {
  for (std::size_t i = 0; i < _mesh.indices.size(); i += 3) {
    std::swap(_mesh.indices[i + 1], _mesh.indices[i + 2]);
  }
}

Vertex MixVertices(const Vertex& from, const Vertex& to, float share) {
  return {Lerp(from.position, to.position, share),
          Lerp(from.normal, to.normal, share),
          Lerp(from.uv, to.uv, share),
          Lerp(from.color, to.color, share),
          Lerp(from.gloss, to.gloss, share),
          Lerp(from.glow, to.glow, share)};
}

void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const std::uint32_t corners[] = {a, b, c};
  const Vec3 normal = AreaNormal(mesh, corners);
  // Compares the squared length of the cross product, so triangles with an area below about 5e-9
  // are dropped.
  if (glm::dot(normal, normal) < 1e-16f) return;
  const Vec3 outward = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
  // Only the sign counts, so the vertex normals need not have unit length, but they must point
  // outwards.
  if (glm::dot(normal, outward) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

Mesh GridMesh(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
  Mesh mesh;
  mesh.vertices.reserve((columns + 1) * (rows + 1));
  mesh.indices.reserve(columns * rows * 6);
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
      mesh.vertices.push_back(vertexAt(column, row));
      if (row == 0 || column == 0) continue;
      // The same column in the row before. With 3 columns, vertex 5 has vertex 1 below it, and the
      // quad becomes the triangles 5, 4, 1 and 4, 0, 1. Both use only vertices already added, and
      // AddTriangle settles the winding, so rows may run in either direction.
      const std::uint32_t below = here - columns - 1;
      AddTriangle(mesh, here, here - 1, below);
      AddTriangle(mesh, here - 1, below - 1, below);
    }
  }
  return mesh;
}

}  // namespace smithereens
