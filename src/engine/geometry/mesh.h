#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace smithereens {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color = kWhite;
  float gloss = 0;  // 0 matt .. 1 polished.
  float glow = 0;   // 0 lit by the scene .. 1 shows its own colour whatever the light.
};

// Triangles whose cross(b - a, c - a) points out of the surface.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  Bounds ComputeBounds() const;

  // Smooth normals: each vertex gets the area-weighted mean of its triangles'.
  void RecomputeNormals();
};

// Geometry is generated once and shared. To change what is drawn, hand over a new mesh.
using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace smithereens
