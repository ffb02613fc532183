/*
 * Builds a tube mesh by setting a ring of vertices around each point of a line and joining
 * neighbouring rings with triangles. SetPositions converts the points and, given at least two,
 * calls GenerateMesh. That refills the private mesh and hands the renderer a fresh copy.
 */
#include "weapons/drawn/tube_renderer.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace smithereens {
namespace {

// A direction that no line is likely to take, from which the rings get their bearing.
constexpr Vec3 kAskew{0.123564f, 0.34675f, 0.756892f};

}  // namespace

void TubeRenderer::Validate() { sides = std::max(sides, 3); }
void TubeRenderer::OnCreate() { meshRenderer->mesh = std::make_shared<const Mesh>(); }
void TubeRenderer::OnEnable() { meshRenderer->SetEnabled(true); }

void TubeRenderer::OnDisable() {
  if (meshRenderer) meshRenderer->SetEnabled(false);
}

void TubeRenderer::SetPositions(std::vector<Vec3> positions) {
  _positions = std::move(positions);
  const Vec3 origin = meshRenderer->Object().Position();
  for (Vec3& point : _positions) {
    // At the default scale of 100, a point with x = 250 lands 2.5 units from the renderer's
    // position.
    point = origin + point / coordinateScale;
    // Applied after the origin is added, so the points lie at world z = 0, not at the renderer's
    // depth.
    if (originZ) point.z = 0;
  }
  if (PointCount() >= 2) GenerateMesh();
}

void TubeRenderer::GenerateMesh() {
  // Indices and texture coordinates depend on the counts of points and sides, not on where the
  // points lie, so moving a line of the same length reuses them.
  if (_mesh.vertices.size() != _positions.size() * sides) {
    _mesh.vertices.assign(_positions.size() * sides, {});
    GenerateIndices();
    GenerateUVs();
  }
  for (int i = 0; i < PointCount(); ++i) CalculateCircle(i);
  _mesh.RecomputeNormals();
  // A copy is shared, so refilling _mesh later does not alter the mesh already handed over.
  meshRenderer->mesh = std::make_shared<const Mesh>(_mesh);
}

// The last ring joins nothing, and its triangles stay empty.
void TubeRenderer::GenerateIndices() {
  const std::uint32_t ring = sides;
  _mesh.indices.clear();
  for (std::uint32_t first = 0; first + ring < _mesh.vertices.size(); first += ring) {
    for (std::uint32_t j = 0; j < ring; ++j) {
      // The remainder closes the ring: with 8 sides, the last side joins vertex 7 back to vertex
      // 0.
      const std::uint32_t a = first + j, b = first + (j + 1) % ring, c = a + ring, d = b + ring;
      _mesh.indices.insert(_mesh.indices.end(), {a, d, c, b, d, a});
    }
  }
  // Three points with 8 sides make 24 vertices and 96 real indices; the resize to 144 adds zeros,
  // which form triangles without area.
  _mesh.indices.resize(_mesh.vertices.size() * 6);
}

void TubeRenderer::GenerateUVs() {
  for (int i = 0; i < PointCount(); ++i) {
    for (int j = 0; j < sides; ++j) {
      // Both divisors stay above zero because Validate keeps at least 3 sides and SetPositions
      // requires two points.
      _mesh.vertices[i * sides + j].uv = Vec2(j, i) / Vec2(sides - 1, PointCount() - 1);
    }
  }
}

void TubeRenderer::CalculateCircle(int index) {
  const int last = PointCount() - 1;
  const Vec3 point = _positions[index];
  const Vec3 tangent = Normalize(Normalize(point - _positions[std::max(index - 1, 0)]) +
                                 Normalize(_positions[std::min(index + 1, last)] - point));
  // The two cross products give directions at right angles to the tangent, which span the plane of
  // the ring.
  const Vec3 side = Normalize(glm::cross(tangent, tangent + kAskew));
  const Vec3 up = Normalize(glm::cross(tangent, side));
  // With two radii of 0.1 and 0.3 and five points, the middle ring gets 0.2.
  const float radius = Lerp(radiusOne, radiusTwo, useTwoRadii ? InverseLerp(0, last, index) : 0);
  for (int j = 0; j < sides; ++j) {
    const float angle = 2 * kPi * j / sides;
    const Vec3 vertex = point + radius * (std::cos(angle) * side + std::sin(angle) * up);
    _mesh.vertices[index * sides + j].position =
        useWorldSpace ? Object().InverseTransformPoint(vertex) : vertex;
  }
}

}  // namespace smithereens
