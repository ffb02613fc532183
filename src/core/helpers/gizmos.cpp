/*
 * Builds the lines of two layout aids: a cross at an object's place and the outline of a camera's
 * view, whose corners are taken at the near and far planes and then joined.
 */
#include "core/helpers/gizmos.h"

#include <array>

#include "engine/scene/world.h"

namespace smithereens {
namespace {

// In order around the view.
std::array<Vec3, 4> CornersAt(const Camera& camera, float depth) {
  const Vec2 screen = camera.GetWorld().ScreenSize();
  const auto corner = [&](Vec2 share) { return camera.ScreenToWorld(share * screen, depth); };
  return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

}  // namespace

std::vector<GizmoWire> GizmoPoint::Wires() const {
  const Vec3 center = Object().Position();
  std::vector<GizmoWire> wires;
  for (const Vec3& axis : {kRight, kUp, kForward}) {
    wires.push_back({center - axis * pointSize, center + axis * pointSize});
  }
  return wires;
}

// Wires reads the camera found here.
void CameraFrustumGizmo::Validate() { gizmoCamera = Object().Find<Camera>(); }

std::vector<GizmoWire> CameraFrustumGizmo::Wires() const {
  const auto near = CornersAt(*gizmoCamera, gizmoCamera->nearPlane);
  const auto far = CornersAt(*gizmoCamera, gizmoCamera->farPlane);
  std::vector<GizmoWire> wires;
  for (std::size_t i = 0; i < near.size(); ++i) {
    // Wraps round, so corner 3 is joined to corner 0.
    const std::size_t next = (i + 1) % near.size();
    // One near edge, one far edge and the edge between the planes: four turns give 12 wires.
    wires.insert(wires.end(), {{near[i], near[next]}, {far[i], far[next]}, {near[i], far[i]}});
  }
  return wires;
}

}  // namespace smithereens
