#pragma once

#include <string>
#include <vector>

#include "engine/scene/camera.h"

// Aids for whoever lays out a level. The game never draws them.
namespace smithereens {

// A straight line in the world.
struct GizmoWire {
  Vec3 from;
  Vec3 to;
};

// Marks its object's place with a cross.
class GizmoPoint final : public Component {
 public:
  // One along each of the world's axes.
  std::vector<GizmoWire> Wires() const;

  Color gizmoColor = Rgb(0x0000FF);
  float pointSize = 0;  // How far each arm reaches.
  Color labelColor = kWhite;
  std::string label;
};

// Outlines what its object's camera sees: a frustum, or a box for an orthographic one.
class CameraFrustumGizmo final : public Component {
 public:
  void Validate() override;

  std::vector<GizmoWire> Wires() const;

  Ref<Camera> gizmoCamera;
};

}  // namespace smithereens
