#pragma once

#include <vector>

#include "engine/geometry/mesh.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"

namespace smithereens {

// One mesh of the scenery, as it stands in the world.
struct SceneryPart {
  SharedMesh mesh;
  Mat4 toWorld;
  Material material;  // With the tint folded in.
  bool castsShadows = true;
  bool receivesShadows = true;

  bool operator==(const SceneryPart&) const = default;
};

struct BakedVertex {
  Vec3 position;
  Pixel color;  // Lit and premultiplied.
};

// All the scenery as one mesh: its opaque triangles, then its blended ones from back to front.
struct BakedScenery {
  std::vector<BakedVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::size_t opaqueIndexCount = 0;
};

// Lights the vertices, adding more of them wherever the light changes within a triangle.
BakedScenery BakeScenery(std::span<const SceneryPart> parts, const SceneryLight& light);

}  // namespace smithereens
