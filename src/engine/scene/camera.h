#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace smithereens {

// Looks along its object's +Z and fills the world's screen.
class Camera final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;  // Depth in -1..1.

  // Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  // The point under `screen` that lies `depth` units in front of the camera.
  Vec3 ScreenToWorld(Vec2 screen, float depth) const;

  // Pixels in x and y, and the depth in front of the camera in z.
  Vec3 WorldToScreen(Vec3 world) const;

  float fieldOfView = 60;  // Vertical.
  float leastAspect = 0;   // A narrower screen shows more above and below, not less at the sides.
  bool orthographic = false;
  float orthographicSize = 5;  // Half the height in view.
  float nearPlane = 0.3f;
  float farPlane = 100;
  LayerMask cullingMask = LayerMask::All();
  int order = 0;            // Cameras draw in rising order, each on fresh depth.
  bool clearsColor = true;  // Otherwise it draws over the earlier cameras.
  Color background = kBlack;

 private:
  // Half the width and height in view at that depth.
  Vec2 HalfExtent(float depth) const;
};

// The cameras that are active and enabled, in the order they became so. A system of the world.
struct LiveCameras {
  std::vector<const Camera*> all;
};

}  // namespace smithereens
