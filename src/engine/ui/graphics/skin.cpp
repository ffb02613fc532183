/*
 * Builds shared, read-only lists of polygons for skins.
 */
#include "engine/ui/graphics/skin.h"

#include <cmath>

namespace smithereens {

Figures MakeFigures(std::vector<Figure> figures) {
  return std::make_shared<const std::vector<Figure>>(std::move(figures));
}

Vec2 PointOnCircle(float degrees, float radius) {
  // Sine gives x and cosine y, so 0 degrees is (0, radius) and 90 is (radius, 0).
  return Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * radius;
}

Figures MakeRays(int count, float radius, Color color) {
  // Half of each ray's share: 12 rays are 15 degrees wide and 30 apart.
  const float width = 180.f / count;
  std::vector<Figure> rays;
  for (int i = 0; i < count; ++i) {
    const Vec2 left = PointOnCircle((2 * i - 0.5f) * width, radius);
    const Vec2 right = PointOnCircle((2 * i + 0.5f) * width, radius);
    rays.push_back({.points = {{0, 0}, left, right}, .center = (left + right) / 3.f, .fill{color}});
  }
  return MakeFigures(std::move(rays));
}

}  // namespace smithereens
