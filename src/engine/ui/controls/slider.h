#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace smithereens {

class RectTransform;

// A value rises from left to right, or from top to bottom.
enum class UiAxis { Horizontal, Vertical };

// A value in 0..1, shown by a handle that travels over its object's rectangle and set by pressing
// or dragging on any graphic on or below that object.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
 public:
  void OnEnable() override { PlaceHandle(); }

  float Value() const { return _value; }
  void SetValue(float value);  // Clamped.

  void OnPointerDown(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;

  Event<float> OnValueChanged;  // Only for a change.

  UiAxis axis = UiAxis::Horizontal;
  Ref<RectTransform> handle;  // A child, if any; its anchors along the axis are driven.
  bool interactable = true;

 protected:
  void PlaceHandle();

  float _handleShare = 0;  // Of the track's length.

 private:
  bool AcceptsInput() const;
  float TrackShareAt(Vec2 screen) const;

  float _value = 0;
  float _grip = 0;  // From the handle's start to the finger, as a share of the track.
};

// A slider whose handle is as long as the share of some content that is in view.
class Scrollbar final : public Slider {
 public:
  float Size() const { return _handleShare; }
  void SetSize(float share);
};

}  // namespace smithereens
