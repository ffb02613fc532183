#pragma once

#include <optional>

#include "engine/geometry/curves.h"
#include "engine/geometry/shape.h"

// Flat, white figures in the plane z = 0. They face -Z, where the camera is, so +X is to the right.
namespace smithereens {

// The inside of an outline that does not cross itself, listed either way round.
Shape Fill(const Outline& outline);
Shape Disc(float radius, int sides = kAutoSides);
Shape Oval(float radiusX, float radiusY);

// Centred, with texture coordinates from (0, 0) at the lower left to (1, 1).
Shape Quad(Vec2 size);

// A pen line with round ends.
Shape Stroke(const Outline& line, float width);

// Stacks figures, each just in front of the one before.
Shape Layers(std::initializer_list<Shape> figures);

Outline Anticlockwise(Outline outline);

// The side of a shape that is seen from -Z, to draw on. To draw on another side, turn the shape
// towards -Z and the result back.
class Relief {
 public:
  explicit Relief(const Shape& shape);

  // The surface at a point of the XY plane; nothing beside the shape.
  std::optional<Vertex> Find(Vec2 point) const;

  // Wraps a drawing onto the surface as a decal, dividing it where the surface curves. What stands
  // out of the drawing towards -Z stands out of the surface. What overhangs is drawn in to the rim.
  Shape Lay(const Shape& drawing) const;

  // Stands a rigid ornament on the surface with its -Z side outwards.
  Shape Stick(const Shape& ornament, Vec2 point) const;

 private:
  static constexpr int kCells = 16;

  IVec2 CellOf(Vec2 point) const;
  Vertex Nearest(Vec2 point) const;

  Mesh _mesh;
  Bounds _bounds;
  std::vector<std::vector<std::uint32_t>> _cells;  // Each front triangle's offset in the indices.
};

}  // namespace smithereens
