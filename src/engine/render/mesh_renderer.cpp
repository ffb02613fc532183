/*
 * Passes a mesh to the sink at its object's pose, with an ellipsoid around its bounds as its
 * shadow if it is opaque, or just such a shadow without a mesh.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace smithereens {
namespace {

// Pieces come in heaps, and their shadows add up.
constexpr float kPieceShadow = 0.65f;

// Halved because AddShadow reads the matrix's axes as radii.
Mat4 Ellipsoid(const SceneObject& object, Vec3 center, Vec3 size) {
  return object.LocalToWorld() * Compose(center, {}, size / 2.f);
}

}  // namespace

void MeshRenderer::Draw(DrawSink& sink) const {
  if (!mesh || mesh->vertices.empty()) return;
  sink.AddMesh(*mesh, Object().LocalToWorld(), material, tint);

  if (!castsShadows || material.blend != Blend::Opaque) return;
  // Bounds are measured again only when the pointer changes, not when the same mesh is altered.
  if (_measured != mesh) {
    _measured = mesh;
    _bounds = mesh->ComputeBounds();
  }
  sink.AddShadow(Ellipsoid(Object(), _bounds.Center(), _bounds.Size()), kPieceShadow);
}

void BlobShadow::Draw(DrawSink& sink) const {
  sink.AddShadow(Ellipsoid(Object(), center, size), opacity);
}

}  // namespace smithereens
