/*
 * Animates the bar between open and closed and keeps its scrolling in step. WeaponBarView records
 * the state and starts either WeaponBarShow or WeaponBarHide, which run the same set of moves with
 * opposite values. Both reach BarScroll through the mediator, and closing hands it a completion
 * that switches scrolling off.
 */
#include "screens/weapon_bar/weapon_bar_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "screens/weapon_bar/bar_items.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"

namespace smithereens {

void WeaponBarSwitch::MoveBar(float barPositionY, float barContentPositionY, float duration) {
  RectAnchorMoveY(*barRect, barPositionY, duration);
  RectAnchorMoveY(*barContentRect, barContentPositionY, duration);
}

void WeaponBarSwitch::EnableOverlayButton(bool state) { overlayButton->Object().SetActive(state); }

void WeaponBarSwitch::ShowBarItems() {
  for (const auto& item : items) item->Show();
}

void WeaponBarSwitch::HideBarItems() {
  for (const auto& item : items) item->Hide();
}

// Only the fade takes time. Interaction switches at once, so a button that is fading out already
// ignores clicks.
void WeaponBarSwitch::SwitchGroup(CanvasGroup& group, bool shown, float duration) {
  FadeGroup(group, shown ? 1 : 0, duration);
  SetGroupInteraction(group, shown);
}

void WeaponBarSwitch::RectAnchorMoveY(RectTransform& rect, float y, float duration) {
  // The goal keeps the x read now, so the move is purely vertical.
  const Vec2 goal(rect.AnchoredPosition().x, y);
  TweenTo(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, goal,
          duration)
      .Link(*this);
}

void WeaponBarSwitch::FadeGroup(CanvasGroup& group, float value, float duration) {
  FadeTo(group, value, duration).Link(*this);
}

void WeaponBarSwitch::SetGroupInteraction(CanvasGroup& group, bool state) {
  // Both flags change together: without blocksRaycasts an invisible group lets clicks through to
  // what lies beneath it.
  group.interactable = group.blocksRaycasts = state;
}

void WeaponBarShow::Show() {
  MoveBar(barShownPositionY, barContentShownPositionY, kBarSlideTime);
  EnableOverlayButton(false);
  HideOpenButton(kBarSlideTime);
  ShowCloseButton(kBarSlideTime);
  ShowBarItems();
  mediator->EnableScroll(true);
}

void WeaponBarHide::Hide() {
  MoveBar(barHiddenPositionY, barContentHiddenPositionY, kBarSlideTime);
  EnableOverlayButton(true);
  ShowOpenButton(kBarSlideTime);
  HideCloseButton(kBarSlideTime);
  HideBarItems();
  // Scrolling stays enabled until the content is back at its start. If the bar is reopened sooner,
  // EnableScroll(true) kills this tween with its completion, which would otherwise switch
  // scrolling off in an open bar.
  mediator->ScrollTo(0, kBarSlideTime, [this] { mediator->EnableScroll(false); });
}

void WeaponBarView::ShowBar() {
  _isActive = true;
  show->Show();
}

void WeaponBarView::HideBar() {
  _isActive = false;
  hide->Hide();
}

void BarScroll::Start() {
  Listen(scrollbar->OnValueChanged, [this](float value) { slider->SetValue(value); });
  Listen(slider->OnValueChanged, [this](float value) { scrollbar->SetValue(value); });
  // Runs after both listeners are in place, so that the slider can follow the scrollbar to 0.
  ScrollTo(0);
}

void BarScroll::ScrollTo(float value) { scrollbar->SetValue(value); }

void BarScroll::ScrollTo(float value, float duration, std::function<void()> onComplete) {
  // One timed scroll runs at a time, as two would write different values to the slider.
  _scrolling.Kill();
  _scrolling = TweenTo(*slider, &Slider::Value, &Slider::SetValue, value, duration)
                   .Link(*this)
                   .OnComplete(std::move(onComplete));
}

void BarScroll::EnableScroll(bool state) {
  // Only switching on kills the tween. Switching off is what the closing tween does on completion,
  // when there is nothing left to stop.
  if (state) _scrolling.Kill();
  scrollRect->SetEnabled(state);
}

}  // namespace smithereens
