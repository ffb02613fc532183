#pragma once

#include <memory>

#include "engine/geometry/mesh.h"

class dtNavMesh;

namespace smithereens {

// The size of whoever walks a navigation mesh, in world units.
struct AgentSize {
  float radius = 0.5f;
  float height = 2;
  float step = 0.1f;  // The highest ledge it climbs.
};

// Where an agent of one size can walk. It never changes, so any number of surfaces may share it.
class NavMesh {
 public:
  // From ground and obstacles in world space. Throws when there is nowhere to stand.
  NavMesh(const Mesh& geometry, AgentSize size);

  const AgentSize& Size() const { return _size; }

 private:
  friend class NavMeshSurface;

  AgentSize _size;
  std::shared_ptr<dtNavMesh> _polygons;
};

}  // namespace smithereens
