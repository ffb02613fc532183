#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/controls/slider.h"

namespace smithereens {

// Slides its content along one axis: by drag, glide, wheel and scrollbar. Pulled past an end, the
// content springs back. Disabled, it stands still.
class ScrollView final : public Component, public IDragHandler, public IWheelHandler {
 public:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  // 0 with the content's left or top end in view, 1 with the other.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

  // At once, by the shortest way; `target` is somewhere below the content.
  void ScrollIntoView(const RectTransform& target);

  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;
  void OnWheel(const PointerData& pointer, float notches) override;

  UiAxis axis = UiAxis::Vertical;
  Ref<RectTransform> viewport;  // On or below this object; it carries the RectClip.
  Ref<RectTransform> content;   // A child of the viewport.
  Ref<Scrollbar> scrollbar;     // Optional.

 private:
  // Offsets are how far the content's start lies before the viewport's, in canvas units.
  float Offset() const;
  void SetOffset(float offset);
  float MaxOffset() const;
  float Along(Vec2 vector) const;
  float StartOf(const Rect& rect) const;
  void Glide();
  void UpdateScrollbar();

  Subscription _scrollbarMoved;
  float _velocity = 0;       // Units a second.
  float _draggedOffset = 0;  // Where the finger alone would put the content.
  float _lastOffset = 0;
  bool _isDragging = false;
  bool _isWritingScrollbar = false;
};

}  // namespace smithereens
