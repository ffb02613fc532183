/*
 * Cuts an index list into runs of 16 triangles with a box around each, then copies out the runs
 * whose boxes aren't wholly beyond the left, right, bottom or top of the view.
 */
#include "engine/render/passes/patches.h"

#include <algorithm>

namespace smithereens {
namespace {

constexpr std::size_t kPatchIndices = 3 * 16;

// Whether all of the box lies on the plane's negative side.
bool IsBehind(Vec4 plane, const Bounds& box) {
  // Tests the corner farthest along the normal. With normal (1, 0, 0), w = 2, a centre at x = -5
  // and a width of 4, that is -5 + 2 + 2 = -1, so the box is behind.
  const Vec3 normal(plane);
  return glm::dot(normal, box.Center()) + glm::dot(glm::abs(normal), box.Size()) / 2 + plane.w < 0;
}

}  // namespace

Patches::Patches(std::span<const BakedVertex> vertices, std::span<const std::uint32_t> indices)
    : _indices(indices.begin(), indices.end()) {
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % kPatchIndices == 0) _bounds.emplace_back();
    _bounds.back().Enclose(vertices[indices[i]].position);
  }
}

void Patches::AppendSeen(const Mat4& toClip, std::vector<std::uint32_t>& seen) const {
  const Mat4 rows = glm::transpose(toClip);
  const Vec4 sides[] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  for (std::size_t patch = 0; patch < _bounds.size(); ++patch) {
    if (std::ranges::any_of(sides, [&](Vec4 side) { return IsBehind(side, _bounds[patch]); })) {
      continue;
    }
    const std::span rest = std::span(_indices).subspan(patch * kPatchIndices);
    // The last run may be short: 102 indices make runs of 48, 48 and 6.
    seen.insert(seen.end(), rest.begin(), rest.begin() + std::min(rest.size(), kPatchIndices));
  }
}

}  // namespace smithereens
