#pragma once

#include "engine/base/math.h"
#include "engine/scene/layer_mask.h"

namespace smithereens {

class Environment;

// One camera's share of a frame.
struct View {
  Mat4 toClip;
  Quat rotation;
  Vec4 eye;  // Homogeneous: a position, or the direction to an orthographic camera.
  LayerMask layers;
  Color background;
  bool hasFloor;  // For shadows to fall on; a camera that draws over another has none.
  const Environment& environment;

  // The stretches of the depth buffer for the scene, and for what is seen through it. Each camera
  // has stretches in front of the last one's, which spares clearing the buffer between them.
  Vec2 depthRange;
  Vec2 seenThroughRange;
};

}  // namespace smithereens
