#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "engine/geometry/mesh.h"

namespace smithereens {

// How a surface takes the light. A bare 0xRRGGBB is a paint with a soft sheen.
struct Paint {
  constexpr Paint(std::uint32_t hex) : color(Rgb(hex)) {}
  constexpr Paint(Color tone, float polish = 0.3f, float light = 0)
      : color(tone), gloss(polish), glow(light) {}

  Color color;
  float gloss = 0.3f;
  float glow = 0;
};

constexpr Paint Matt(std::uint32_t hex) { return {Rgb(hex), 0}; }
constexpr Paint Glossy(std::uint32_t hex) { return {Rgb(hex), 0.85f}; }
constexpr Paint Glowing(std::uint32_t hex, float alpha = 1) { return {Rgb(hex, alpha), 0, 1}; }

// A model in the making. Start from solids.h or drawing.h; each step returns a changed copy and
// steps apply in reading order:
//
//   Shape mushroom = Cylinder(0.1f, 0.3f).Painted(0xFFEFD0);
//   mushroom += Dome(0.3f).Scaled(1, 0.6f, 1).At(0, 0.3f, 0).Painted(Glossy(0xF0484E));
//   return mushroom.Share();
class Shape {
 public:
  Shape() = default;
  explicit Shape(Mesh mesh);

  // Merges: Shape{blade, guard, grip}.
  Shape(std::initializer_list<Shape> shapes);
  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape left, const Shape& right) { return std::move(left += right); }

  [[nodiscard]] Shape At(Vec3 offset) const;
  [[nodiscard]] Shape At(float x, float y, float z = 0) const { return At({x, y, z}); }

  // About the origin; Euler degrees, as FromEuler takes them.
  [[nodiscard]] Shape Turned(Quat rotation) const;
  [[nodiscard]] Shape Turned(float x, float y, float z) const;

  // Turns +Y, the axis that solids stand along, to `direction`.
  [[nodiscard]] Shape Pointed(Vec3 direction) const;

  [[nodiscard]] Shape Scaled(Vec3 factors) const;
  [[nodiscard]] Shape Scaled(float x, float y, float z) const { return Scaled(Vec3(x, y, z)); }
  [[nodiscard]] Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
  [[nodiscard]] Shape Transformed(const Mat4& matrix) const;

  // Moves every point through a smooth function (a bend, a taper, a ripple); normals follow.
  [[nodiscard]] Shape Warped(const std::function<Vec3(Vec3)>& warp) const;

  // The reflection across x = 0, and the shape together with that reflection.
  [[nodiscard]] Shape Mirrored() const { return Scaled(-1, 1, 1); }
  [[nodiscard]] Shape Paired() const { return *this + Mirrored(); }

  // `count` copies: each a `step` further on, or spread evenly around an axis through the origin.
  [[nodiscard]] Shape Repeated(int count, Vec3 step) const;
  [[nodiscard]] Shape Ringed(int count, Vec3 axis = kUp) const;

  [[nodiscard]] Shape Painted(Paint paint) const;

  // Paints each vertex by its position, so colours blend across triangles.
  [[nodiscard]] Shape PaintedBy(const std::function<Paint(Vec3)>& paintAt) const;

  // Blends from one paint at the lowest point along `axis` to another at the highest.
  [[nodiscard]] Shape Graded(Paint low, Paint high, Vec3 axis = kUp) const;

  // Multiplies the colours that are there.
  [[nodiscard]] Shape Tinted(Color tint) const;

  // Lit flat, triangle by triangle: rocks, gems, ice.
  [[nodiscard]] Shape Faceted() const;

  // Seen from within: a sky, the inside of a bucket.
  [[nodiscard]] Shape InsideOut() const;
  [[nodiscard]] Shape TwoSided() const { return *this + InsideOut(); }

  // Drops the triangles whose centre and normal satisfy `hidden`: what nobody sees costs nothing.
  [[nodiscard]] Shape Without(const std::function<bool(Vec3 centre, Vec3 normal)>& hidden) const;

  const Mesh& Geometry() const { return _mesh; }
  SharedMesh Share() const { return std::make_shared<const Mesh>(_mesh); }
  bool IsEmpty() const { return _mesh.indices.empty(); }
  std::size_t TriangleCount() const { return _mesh.indices.size() / 3; }

  // The triangle indices of each primitive that was merged in.
  std::vector<std::span<const std::uint32_t>> Primitives() const;

 private:
  void FlipWinding();

  Mesh _mesh;
  std::vector<std::size_t> _primitiveEnds;  // Offsets into the indices.
};

// Every attribute blended linearly; the normal is not rescaled.
Vertex MixVertices(const Vertex& from, const Vertex& to, float share);

// Adds a triangle wound to agree with its vertices' normals; one without area is left out.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);

// A sheet of `columns` by `rows` quads through the vertices given for 0..columns and 0..rows.
Mesh GridMesh(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

}  // namespace smithereens
