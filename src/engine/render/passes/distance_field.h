#pragma once

#include <vector>

#include "engine/base/math.h"

namespace smithereens {

// Roughly how far each point of a box is from the nearest of some triangles, on a grid.
class DistanceField {
 public:
  static constexpr float kFar = 100;

  explicit DistanceField(const Bounds& box);

  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);

  // Once, after the last triangle and before the first reading.
  void Spread();

  // kFar outside the box.
  float At(Vec3 point) const;

  float CellSize() const { return _cell; }

 private:
  using Cell = glm::ivec3;

  Vec3 ToGrid(Vec3 point) const { return (point - _origin) / _cell; }
  bool IsInside(Vec3 onGrid) const;
  int IndexOf(Cell cell) const { return (cell.z * _size.y + cell.y) * _size.x + cell.x; }
  void AddOnGrid(Vec3 a, Vec3 b, Vec3 c);
  void AddPoint(Vec3 onGrid);
  void Sweep(int direction);

  float _cell;
  Vec3 _origin;
  Cell _size;
  std::vector<float> _distances;  // In cells; squared until they are spread.
};

}  // namespace smithereens
