/*
 * Collects convex polygons as indexed triangles, and starts a new batch only when the state
 * differs from the last one's, so that the drawing order is kept.
 */
#include "engine/ui/drawing/draw_list.h"

namespace smithereens {

void UiDrawList::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  coversScreen = false;
}

void UiDrawList::Add(std::span<const UiVertex> polygon, const State& state) {
  if (polygon.size() < 3) return;
  if (batches.empty() || batches.back().state != state)
    batches.push_back({state, indices.size(), 0});

  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), polygon.begin(), polygon.end());
  // A quad becomes the triangles 0, 1, 2 and 0, 2, 3.
  for (std::uint32_t i = 2; i < polygon.size(); ++i) {
    indices.insert(indices.end(), {first, first + i - 1, first + i});
  }
  batches.back().indexCount += 3 * (polygon.size() - 2);
}

}  // namespace smithereens
