/*
 * Derives a mesh's enclosing bounds and its smooth normals from the vertex positions and the
 * triangle indices.
 */
#include "engine/geometry/mesh.h"

namespace smithereens {

Bounds Mesh::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Enclose(vertex.position);
  return bounds;
}

void Mesh::RecomputeNormals() {
  for (Vertex& vertex : vertices) vertex.normal = {};
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices[indices[i]];
    Vertex& b = vertices[indices[i + 1]];
    Vertex& c = vertices[indices[i + 2]];
    // The cross product is twice as long as the triangle's area, so adding it unscaled does the
    // weighting.
    const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += weighted;
  }
  for (Vertex& vertex : vertices) vertex.normal = Normalize(vertex.normal);
}

}  // namespace smithereens
