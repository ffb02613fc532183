#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace smithereens {

// The rectangle of a UI object, laid out in its parent's. Y is up. The pivot lies at the object's
// local position, so moving either moves the other. Anchors and pivot are shares of a rectangle
// from its lower left. It starts as 100 x 100 around the parent's centre.
class RectTransform final : public Component {
 public:
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Vec2 Pivot() const { return _pivot; }

  // These keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);

  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  // The size beyond the space between the anchors: the size itself where they coincide.
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  // From the lower-left anchor to that corner, and from the upper-right anchor to that one.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  // Fills the parent.
  void Stretch();

  // Re-parents the object, keeping the anchored position and its local rotation and scale.
  void SetParentKeepingLayout(SceneObject* parent);

  // In the object's own space, whose origin is the pivot.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }

  // The box around its corners in another object's XY plane.
  Rect RectIn(const SceneObject& space) const;

  // Through its canvas. Outside any canvas, world units count as pixels.
  Vec2 ScreenToLocal(Vec2 screen) const;
  Vec2 LocalToScreen(Vec2 local) const;

 private:
  Rect ParentRect() const;
  Rect RectUnder(const Rect& parent) const;
  Vec2 AnchorPoint(const Rect& parent) const;
  void Reshape(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta);
  void MoveChildren(const Rect& before, const Rect& after) const;

  Vec2 _anchorMin{0.5f};
  Vec2 _anchorMax{0.5f};
  Vec2 _pivot{0.5f};
  Vec2 _sizeDelta{100};
};

// The box in the XY plane around the four transformed corners.
Rect TransformRect(const Mat4& transform, const Rect& rect);

}  // namespace smithereens
