#pragma once

#include <array>
#include <string>

#include "engine/scene/camera.h"

namespace smithereens {

// Marks a place for whoever lays out a level. The game never draws it.
class GizmoPoint final : public Component {
 public:
  Color gizmoColor = Rgb(0x0000FF);
  float pointSize = 0;
  Color labelColor = kWhite;
  std::string label;
};

// Outlines what its object's camera sees, for whoever lays out a level.
class CameraFrustumGizmo final : public Component {
 public:
  void Validate() override;

  // In the world: the near plane's four, then the far plane's.
  std::array<Vec3, 8> Corners() const;

  Ref<Camera> gizmoCamera;
};

}  // namespace smithereens
