#pragma once

#include "engine/scene/component.h"

namespace smithereens {

class Camera;

// Sets its object's shown children side by side around the centre of its rectangle, each text as
// wide as its words. A row that is too long is scaled down.
class RowLayout final : public Component {
 public:
  void Start() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

  float spacing = 20;

 private:
  void Arrange();
};

// Keeps its UI object's pivot over a point of the 3D scene, and its rectangle on the screen.
class FollowWorldPoint final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override { _follow.Reset(); }

  Ref<SceneObject> target;
  Vec3 worldOffset;
  Vec2 offset;          // Canvas units.
  Rect margins;         // Kept clear of the screen's left and bottom, and of its right and top.
  float smoothing = 0;  // Seconds that it lags behind.
  Ref<Camera> camera;   // If empty, the perspective camera that draws first.

 private:
  void Follow(float share);

  Subscription _follow;
};

}  // namespace smithereens
