#include "core/helpers/gizmos.h"

#include "engine/scene/world.h"

namespace smithereens {

void CameraFrustumGizmo::Validate() { gizmoCamera = Object().Find<Camera>(); }

std::array<Vec3, 8> CameraFrustumGizmo::Corners() const {
  const Vec2 screen = GetWorld().ScreenSize();
  std::array<Vec3, 8> corners;
  auto* corner = corners.begin();
  for (const float depth : {gizmoCamera->nearPlane, gizmoCamera->farPlane}) {
    for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      *corner++ = gizmoCamera->ScreenToWorld(share * screen, depth);
    }
  }
  return corners;
}

}  // namespace smithereens
