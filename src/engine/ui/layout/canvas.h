#pragma once

#include "engine/base/math.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace smithereens {

class Camera;

// The root of a tree of UI objects, shown while it is enabled. It poses and sizes its object's
// RectTransform to fill the screen. A canvas below another only switches its own subtree.
//
// With a camera, one canvas unit is one world unit, and the camera is made to frame exactly the
// canvas. With none, world units are screen pixels. Lines and local particle systems below it are
// drawn with it, flat and unlit.
class Canvas final : public Component, public DrawsDescendants {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void SetCamera(Camera* camera);

  // 0 keeps the reference width on every screen, 1 the reference height.
  void SetMatchWidthOrHeight(float match);

  Rect PixelRect() const;
  float ScaleFactor() const;  // Pixels in a canvas unit.

  Vec3 ScreenToWorld(Vec2 screen) const;  // On the canvas's plane.
  Vec2 WorldToScreen(Vec3 world) const;
  Mat4 WorldToScreenMatrix() const;

  bool IsRoot() const { return &Root() == this; }

  // Follows the screen and the camera. The UI system calls it every frame.
  void Fit();

  Vec2 referenceSize{1080, 1920};
  int sortOrder = 0;          // Higher is in front; among equals, the one enabled last.
  bool receivesInput = true;  // Otherwise the pointer passes through everything on it.

 private:
  const Canvas& Root() const;

  Ref<Camera> _camera;
  float _match = 0;
};

// Fades and switches everything on and below its object. Groups multiply their alphas and AND
// their flags. Alpha has no bearing on the pointer.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  float alpha = 1;
  bool interactable = true;    // Otherwise its buttons and sliders take hits but do nothing.
  bool blocksRaycasts = true;  // Otherwise the pointer passes through.
};

// Whether every group on and above the object is interactable.
bool GroupsAllowInteraction(const SceneObject& object);

// Hides, from the eye and the pointer, whatever of its children lies outside its object's upright
// rectangle.
class RectClip final : public Component {};

}  // namespace smithereens
