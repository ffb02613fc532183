/*
 * Turns triangles into a coarse grid of distances. Each triangle is moved into grid units, halved
 * while its longest edge is too long, and covered with point samples that lower the squared
 * distances at the eight grid points around them. Spread then takes the roots and sweeps the grid
 * forwards and backwards, which carries the distances to points that no sample touched. A reading
 * blends the eight values around it and scales them back to world units.
 */
#include "engine/render/passes/distance_field.h"

#include <algorithm>
#include <cmath>

namespace smithereens {
namespace {

constexpr float kFinestCell = 0.1f;
constexpr float kMaxCells = 1.2e6f;
constexpr float kSampleSpacing = 0.7f;  // In cells.
constexpr float kLongestEdge = 24;      // In cells; what is longer may lie mostly outside the box.
constexpr float kUnreached = 1e6f;

// Up to 1200 cubic units the cell stays at 0.1. A box of 20 x 10 x 12 holds 2400, and the cube
// root of 2400 / 1.2e6 gives about 0.126.
float CellSizeFor(const Bounds& box) {
  const Vec3 size = glm::max(box.Size(), 0.f);
  return std::max(kFinestCell, std::cbrt(size.x * size.y * size.z / kMaxCells));
}

}  // namespace

// The cast rounds down, so 2 is added to leave a grid point beyond the far side: 10.5 cells become
// 12 points, and 10.5 still passes IsInside, which asks for less than 11.
DistanceField::DistanceField(const Bounds& box)
    : _cell(CellSizeFor(box)),
      _origin(box.min),
      _size(Cell(glm::max(box.Size(), 0.f) / _cell) + 2),
      _distances(static_cast<std::size_t>(_size.x) * _size.y * _size.z, kUnreached) {}

// Strict at the upper end, because callers also touch the next grid point along each axis. A NaN
// fails the comparisons and counts as outside.
bool DistanceField::IsInside(Vec3 p) const {
  return p.x >= 0 && p.y >= 0 && p.z >= 0 && p.x < _size.x - 1 && p.y < _size.y - 1 &&
         p.z < _size.z - 1;
}

void DistanceField::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
  AddOnGrid(ToGrid(a), ToGrid(b), ToGrid(c));
}

void DistanceField::AddOnGrid(Vec3 a, Vec3 b, Vec3 c) {
  if (glm::any(glm::lessThan(glm::max(glm::max(a, b), c), Vec3(0)))) return;
  if (glm::any(glm::greaterThan(glm::min(glm::min(a, b), c), Vec3(_size)))) return;

  // With b-c as the shortest edge, rows along it waste the fewest samples.
  if (DistanceSquared(a, b) < DistanceSquared(b, c)) std::swap(a, c);
  if (DistanceSquared(a, c) < DistanceSquared(b, c)) std::swap(a, b);
  if (DistanceSquared(a, b) < DistanceSquared(a, c)) std::swap(b, c);
  const float length = glm::distance(a, b);
  // An infinite edge would be halved without end, and a NaN can't be turned into a row count.
  if (!std::isfinite(length)) return;
  if (length > kLongestEdge) {
    AddOnGrid(a, (a + b) / 2.f, c);
    AddOnGrid((a + b) / 2.f, b, c);
    return;
  }
  // An edge of 5 cells gets 8 rows, 0.625 cells apart. The 1 that is added leaves at least one
  // sample even on a triangle smaller than a cell.
  const int rows = static_cast<int>(length / kSampleSpacing) + 1;
  const float widest = glm::distance(b, c) / kSampleSpacing;
  for (int row = 0; row < rows; ++row) {
    const float share = (row + 0.5f) / rows;
    const int count = static_cast<int>(widest * share) + 1;
    const Vec3 left = Lerp(a, b, share);
    const Vec3 right = Lerp(a, c, share);
    for (int i = 0; i < count; ++i) AddPoint(Lerp(left, right, (i + 0.5f) / count));
  }
}

void DistanceField::AddPoint(Vec3 onGrid) {
  if (!IsInside(onGrid)) return;
  const Cell cell(onGrid);
  const Vec3 below = onGrid - Vec3(cell);
  const Vec3 squares[] = {below * below, (1.f - below) * (1.f - below)};
  for (int z = 0; z < 2; ++z) {
    for (int y = 0; y < 2; ++y) {
      float* pair = &_distances[IndexOf(cell + Cell(0, y, z))];
      const float across = squares[y].y + squares[z].z;
      pair[0] = std::min(pair[0], across + squares[0].x);
      pair[1] = std::min(pair[1], across + squares[1].x);
    }
  }
}

void DistanceField::Spread() {
  // The sweeps add up lengths, which squares would spoil. Points not yet reached go from 1e6 to
  // 1000 cells.
  for (float& distance : _distances) distance = std::sqrt(distance);
  Sweep(1);
  Sweep(-1);
}

// One half of a chamfer transform: each row takes from the four rows beside it that are done.
void DistanceField::Sweep(int direction) {
  constexpr IVec2 kDoneRows[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  const int last = _size.x - 1;
  const auto inOrder = [direction](int i, int count) { return direction > 0 ? i : count - 1 - i; };
  for (int i = 0; i < _size.y * _size.z; ++i) {
    const int rowIndex = inOrder(i, _size.y * _size.z);
    float* row = &_distances[static_cast<std::size_t>(rowIndex) * _size.x];
    for (const IVec2& offset : kDoneRows) {
      // The offsets flip with the direction, so they point at rows that this sweep has already
      // finished.
      const IVec2 yz = IVec2(rowIndex % _size.y, rowIndex / _size.y) + offset * direction;
      if (yz.x < 0 || yz.y < 0 || yz.x >= _size.y || yz.y >= _size.z) continue;
      const float* done = &_distances[IndexOf({0, yz.x, yz.y})];
      const float straight = glm::length(Vec2(offset));
      const float slanted = std::hypot(straight, 1.f);
      // The first and last points lack a neighbour on one side, so they take their share from the
      // passes along the row below.
      for (int x = 1; x < last; ++x) {
        const float sideways = std::min(done[x - 1], done[x + 1]) + slanted;
        row[x] = std::min(row[x], std::min(done[x] + straight, sideways));
      }
    }
    for (int x = 1; x <= last; ++x) row[x] = std::min(row[x], row[x - 1] + 1);
    for (int x = last; x >= 1; --x) row[x - 1] = std::min(row[x - 1], row[x] + 1);
  }
}

float DistanceField::At(Vec3 point) const {
  const Vec3 onGrid = ToGrid(point);
  if (!IsInside(onGrid)) return kFar;
  const Cell cell(onGrid);
  const Vec3 share = onGrid - Vec3(cell);
  const auto alongX = [&](int y, int z) {
    const float* pair = &_distances[IndexOf(cell + Cell(0, y, z))];
    return Lerp(pair[0], pair[1], share.x);
  };
  const float front = Lerp(alongX(0, 0), alongX(1, 0), share.y);
  const float back = Lerp(alongX(0, 1), alongX(1, 1), share.y);
  return Lerp(front, back, share.z) * _cell;
}

}  // namespace smithereens
