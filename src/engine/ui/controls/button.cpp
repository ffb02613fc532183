/*
 * Keeps a button's look in step with the pointer and its interactable flag. Pointer down and up,
 * disabling and clearing the flag all go through SetPressed, which sinks the panel and moves the
 * content, while a click checks AcceptsClicks again before it fires OnClick.
 */
#include "engine/ui/controls/button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"

namespace smithereens {
namespace {

constexpr float kPressedLip = 4;
constexpr float kFlatDip = 4;

// How far the image's panel can sink.
float TravelOf(const ImageGraphic* image) {
  const PanelStyle* panel = image ? std::get_if<PanelStyle>(&image->skin) : nullptr;
  // A lip of 10 can sink by 6. One of 4 or less cannot sink at all, and the content then dips by
  // kFlatDip alone.
  return panel ? std::max(panel->lip - kPressedLip, 0.f) : 0;
}

}  // namespace

void Button::OnEnable() { RefreshSkin(); }

void Button::OnDisable() { SetPressed(false); }

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  if (!interactable) SetPressed(false);
  RefreshSkin();
}

bool Button::AcceptsClicks() const {
  return _interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Object());
}

void Button::OnPointerDown(const PointerData&) { SetPressed(AcceptsClicks()); }

void Button::OnPointerUp(const PointerData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerData&) {
  if (AcceptsClicks()) OnClick();
}

void Button::SetPressed(bool pressed) {
  if (pressed == _pressed) return;
  _pressed = pressed;

  auto* image = dynamic_cast<ImageGraphic*>(targetGraphic.Get());
  const float travel = TravelOf(image);
  if (image) image->_sink = pressed ? travel : 0;

  const float drop = pressed ? std::max(travel, kFlatDip) : 0;
  // Moves by the difference from the last drop, not to a stored place, so a position set while the
  // button is held survives the release.
  if (content) content->SetLocalPosition(content->LocalPosition() + kUp * (_contentDrop - drop));
  _contentDrop = drop;
}

void Button::RefreshSkin() {
  if (auto* image = dynamic_cast<ImageGraphic*>(targetGraphic.Get())) {
    image->_stateSkin = _interactable ? std::nullopt : disabledSkin;
  }
}

}  // namespace smithereens
