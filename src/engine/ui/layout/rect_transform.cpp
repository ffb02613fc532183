/*
 * Derives rectangles on demand from anchors, pivot and size delta; the position is stored only as
 * the object's local position. A stretched rectangle asks its parent's, and so on up to one whose
 * anchors coincide. Because local positions do not follow a parent's rectangle by themselves,
 * changes of shape go through a routine that puts the object back at its anchored position and
 * then shifts its descendants.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"

namespace smithereens {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) { Reshape(min, max, _pivot, _sizeDelta); }

void RectTransform::SetPivot(Vec2 pivot) { Reshape(_anchorMin, _anchorMax, pivot, _sizeDelta); }

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta != _sizeDelta) Reshape(_anchorMin, _anchorMax, _pivot, sizeDelta);
}

Vec2 RectTransform::AnchoredPosition() const {
  return Vec2(Object().LocalPosition()) - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition({AnchorPoint(ParentRect()) + position, Object().LocalPosition().z});
}

// The size goes first, as the position is worked out from the new size delta. Offsets of 10 and
// -10 with a pivot of 0.5 give a size delta of -20 and a position of 10 - 10 = 0.
void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({0, 0}, {0, 0});
}

void RectTransform::SetParentKeepingLayout(SceneObject* parent) {
  const Vec2 position = AnchoredPosition();
  const Rect before = LocalRect();
  Object().SetParent(parent, false);
  SetAnchoredPosition(position);
  MoveChildren(before, LocalRect());
}

Rect RectTransform::LocalRect() const {
  // Where the anchors coincide the parent's size is multiplied by zero, so an empty rectangle
  // serves and the walk up the parents is saved.
  return RectUnder(_anchorMin == _anchorMax ? Rect() : ParentRect());
}

Rect RectTransform::RectIn(const SceneObject& space) const {
  return TransformRect(glm::inverse(space.LocalToWorld()) * Object().LocalToWorld(), LocalRect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  const Canvas* canvas = Object().FindInParents<Canvas>();
  return Object().InverseTransformPoint(canvas ? canvas->ScreenToWorld(screen) : Vec3(screen, 0));
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  const Canvas* canvas = Object().FindInParents<Canvas>();
  const Vec3 world = Object().TransformPoint(Vec3(local, 0));
  return canvas ? canvas->WorldToScreen(world) : Vec2(world);
}

Rect RectTransform::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  const RectTransform* rect = parent ? parent->Find<RectTransform>() : nullptr;
  return rect ? rect->LocalRect() : Rect();
}

Rect RectTransform::RectUnder(const Rect& parent) const {
  const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  return {-size * _pivot, size * (1.f - _pivot)};
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
  return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
  // Both are derived from the fields below, so they must be read before those change.
  const Vec2 position = AnchoredPosition();
  const Rect before = LocalRect();
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  _pivot = pivot;
  _sizeDelta = sizeDelta;
  SetAnchoredPosition(position);
  MoveChildren(before, LocalRect());
}

void RectTransform::MoveChildren(const Rect& before, const Rect& after) const {
  if (before == after) return;
  for (SceneObject* child : Object().Children()) {
    const auto* rect = child->Find<RectTransform>();
    if (!rect) continue;
    // Moving by the anchor point's shift keeps the anchored position. If the parent grows from
    // -50..50 to -150..150, a child anchored to its right edge moves by 100.
    const Vec2 shift = rect->AnchorPoint(after) - rect->AnchorPoint(before);
    child->SetLocalPosition(child->LocalPosition() + Vec3(shift, 0));
    // The parent already has its new shape, so the child's old rectangle has to be rebuilt from
    // the one passed in. A child of fixed size yields two equal rectangles, which ends the
    // descent.
    rect->MoveChildren(rect->RectUnder(before), rect->RectUnder(after));
  }
}

Rect TransformRect(const Mat4& transform, const Rect& rect) {
  const Vec2 center = transform * Vec4(rect.Center(), 0, 1);
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values add up the reach of both half axes. A 100 x 40 rectangle turned by 90 degrees
  // reaches 20 across and 50 up, so its box is 40 x 100.
  const Vec2 reach = glm::abs(Vec2(transform[0]) * half.x) + glm::abs(Vec2(transform[1]) * half.y);
  return {center - reach, center + reach};
}

}  // namespace smithereens
