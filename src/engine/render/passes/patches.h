#pragma once

#include "engine/render/passes/scenery_bake.h"

namespace smithereens {

// Baked triangles in small runs, each with its bounds. A room is built wide enough for the hardest
// shake, so at any moment much of it is out of view, and a software rasteriser pays for that too.
class Patches {
 public:
  Patches() = default;
  Patches(std::span<const BakedVertex> vertices, std::span<const std::uint32_t> indices);

  // Appends the indices of the runs that may be in view, in their order.
  void AppendSeen(const Mat4& toClip, std::vector<std::uint32_t>& seen) const;

 private:
  std::vector<std::uint32_t> _indices;
  std::vector<Bounds> _bounds;
};

}  // namespace smithereens
