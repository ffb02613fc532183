#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

namespace smithereens {

// A polyline that grows point by point, held by the renderer that shows it.
class LineDrawer {
 public:
  explicit LineDrawer(LineRenderer& renderer) : _renderer(renderer) {}

  void AddPosition(Vec3 position) { _renderer->positions.push_back(position); }
  void Clear() { _renderer->positions.clear(); }

  int PointsCount() const { return static_cast<int>(_renderer->positions.size()); }
  std::vector<Vec3> GetCoordinates() const { return _renderer->positions; }

  float Lenght() const {
    const std::vector<Vec3>& points = _renderer->positions;
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
      length += glm::distance(points[i - 1], points[i]);
    return length;
  }

 private:
  Ref<LineRenderer> _renderer;
};

}  // namespace smithereens
