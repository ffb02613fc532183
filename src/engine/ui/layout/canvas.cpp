/*
 * Fits a root canvas to the screen and converts between screen pixels and world positions. With a
 * camera the canvas keeps scale 1 and the camera's view is sized to it; without one the canvas
 * itself is scaled to pixels. A nested canvas takes its scale and matrix from the root, and its
 * own Fit does nothing.
 */
#include "engine/ui/layout/canvas.h"

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace smithereens {
namespace {

void Place(SceneObject& object, Vec3 position, float scale) {
  object.SetPosition(position);
  object.SetRotation({});
  // Divides out the parent's scale so that the world scale comes to `scale`.
  object.SetLocalScale(scale / (object.Parent() ? object.Parent()->WorldScale() : Vec3(1)));
}

}  // namespace

void Canvas::OnEnable() {
  GetWorld().System<UiSystem>().Add(*this);
  Fit();
}

void Canvas::OnDisable() { GetWorld().System<UiSystem>().Remove(*this); }

void Canvas::SetCamera(Camera* camera) {
  _camera = camera;
  Fit();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  _match = match;
  Fit();
}

Rect Canvas::PixelRect() const { return {{0, 0}, Vec2(GetWorld().ScreenSize())}; }

float Canvas::ScaleFactor() const {
  const Canvas& root = Root();
  // At least one pixel, since Fit divides by the scale and a screen of no size would make it 0.
  const Vec2 ratio = glm::max(PixelRect().Size(), 1.f) / root.referenceSize;
  // A weighted geometric mean: ratios 0.5 and 1 with a match of 0.5 give about 0.71.
  return std::pow(ratio.x, 1 - root._match) * std::pow(ratio.y, root._match);
}

Mat4 Canvas::WorldToScreenMatrix() const {
  const Canvas& root = Root();
  if (!root._camera) return Mat4(1);
  const float scale = ScaleFactor();
  const Vec2 center = root._camera->Object().Position();
  // Puts the camera's position at the screen's centre. With scale 0.5, centre 270 and the camera
  // at 100 the shift is 220, and 100 * 0.5 + 220 is 270.
  return Compose(Vec3(PixelRect().Center() - center * scale, 0), {}, Vec3(scale));
}

Vec2 Canvas::WorldToScreen(Vec3 world) const { return WorldToScreenMatrix() * Vec4(world, 1); }

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
  return glm::inverse(WorldToScreenMatrix()) * Vec4(screen, 0, 1);
}

void Canvas::Fit() {
  if (!IsRoot()) return;
  const float scale = ScaleFactor();
  const Vec2 size = PixelRect().Size() / scale;
  Object().GetOrAdd<RectTransform>().SetSizeDelta(size);
  if (_camera) {
    _camera->orthographicSize = size.y / 2;
    Place(Object(), Vec3(Vec2(_camera->Object().Position()), 0), 1);
  } else {
    Place(Object(), Vec3(PixelRect().Center(), 0), scale);
  }
}

const Canvas& Canvas::Root() const {
  const SceneObject* parent = Object().Parent();
  // The search starts at the parent, so a canvas does not find itself.
  const Canvas* above = parent ? parent->FindInParents<Canvas>() : nullptr;
  return above ? above->Root() : *this;
}

bool GroupsAllowInteraction(const SceneObject& object) {
  const auto* group = object.Find<CanvasGroup>();
  // A disabled group has no say; the walk goes on upwards until one refuses or the parents end.
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !object.Parent() || GroupsAllowInteraction(*object.Parent());
}

}  // namespace smithereens
