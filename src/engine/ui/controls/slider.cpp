/*
 * Maps a finger's place on the track to a value, and the value back to the handle's anchors. Both
 * ways use the same rule, that the handle's start travels over the part of the track it does not
 * fill.
 */
#include "engine/ui/controls/slider.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

void Slider::SetValue(float value) {
  value = Clamp01(value);
  if (value == _value) return;
  // Stored before the event, so that a listener that sets the same value again ends there.
  _value = value;
  PlaceHandle();
  OnValueChanged(value);
}

void Slider::OnPointerDown(const PointerData& pointer) {
  // With a handle of 0.25 and a value of 0.4 the handle starts at 0.3, so a press at 0.35 grips it
  // at 0.05, and dragging to 0.5 gives 0.6.
  _grip = TrackShareAt(pointer.position) - _value * (1 - _handleShare);
  if (_grip >= 0 && _grip <= _handleShare) return;
  _grip = _handleShare / 2;
  OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
  if (!AcceptsInput() || _handleShare >= 1) return;
  SetValue((TrackShareAt(pointer.position) - _grip) / (1 - _handleShare));
}

void Slider::PlaceHandle() {
  if (!handle) return;
  const float start = _value * (1 - _handleShare);
  const float end = start + _handleShare;
  const Vec2 min = handle->AnchorMin();
  const Vec2 max = handle->AnchorMax();
  if (axis == UiAxis::Horizontal) {
    handle->SetAnchors({start, min.y}, {end, max.y});
  } else {
    // Anchors rise upwards while the value rises downwards, hence the flip.
    handle->SetAnchors({min.x, 1 - end}, {max.x, 1 - start});
  }
}

bool Slider::AcceptsInput() const { return interactable && GroupsAllowInteraction(Object()); }

float Slider::TrackShareAt(Vec2 screen) const {
  const auto& track = Object().Get<RectTransform>();
  const Rect rect = track.LocalRect();
  const Vec2 share = (track.ScreenToLocal(screen) - rect.min) / glm::max(rect.Size(), 1.f);
  return axis == UiAxis::Horizontal ? share.x : 1 - share.y;
}

void Scrollbar::SetSize(float share) {
  share = Clamp01(share);
  if (share == _handleShare) return;
  _handleShare = share;
  PlaceHandle();
}

}  // namespace smithereens
