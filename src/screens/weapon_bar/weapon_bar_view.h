#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace smithereens {

class BarFlexibleItem;
class Button;
class CanvasGroup;
class RectTransform;
class Scrollbar;
class ScrollView;
class Slider;
class WeaponBarMediator;

// The moves from which opening and closing the bar are made. Positions are anchored ones.
class WeaponBarSwitch : public Component {
 public:
  void MoveBar(float barPositionY, float barContentPositionY, float duration);
  void ShowOpenButton(float duration) { SwitchGroup(*openButton, true, duration); }
  void HideOpenButton(float duration) { SwitchGroup(*openButton, false, duration); }
  void ShowCloseButton(float duration) { SwitchGroup(*closeButton, true, duration); }
  void HideCloseButton(float duration) { SwitchGroup(*closeButton, false, duration); }
  void EnableOverlayButton(bool state);
  void ShowBarItems();
  void HideBarItems();

  Ref<WeaponBarMediator> mediator;
  Ref<RectTransform> barRect;
  Ref<RectTransform> barContentRect;
  Ref<CanvasGroup> openButton;
  Ref<CanvasGroup> closeButton;
  Ref<Button> overlayButton;  // Covers the closed bar.
  std::vector<Ref<BarFlexibleItem>> items;

 private:
  void SwitchGroup(CanvasGroup& group, bool shown, float duration);
  void RectAnchorMoveY(RectTransform& rect, float y, float duration);
  void FadeGroup(CanvasGroup& group, float value, float duration);
  static void SetGroupInteraction(CanvasGroup& group, bool state);
};

class WeaponBarShow final : public WeaponBarSwitch {
 public:
  void Show();

  float barShownPositionY = 0;
  float barContentShownPositionY = 0;
};

class WeaponBarHide final : public WeaponBarSwitch {
 public:
  void Hide();

  float barHiddenPositionY = 0;
  float barContentHiddenPositionY = 0;
};

class WeaponBarView final : public Component {
 public:
  // Whether the bar counts as open. It changes as the animation begins.
  bool IsActive() const { return _isActive; }
  void ShowBar();
  void HideBar();

  Ref<WeaponBarShow> show;
  Ref<WeaponBarHide> hide;

 private:
  bool _isActive = false;
};

// Scrolls the bar, 0 being its left end. The scrollbar and the slider mirror each other.
class BarScroll final : public Component {
 public:
  void Start() override;

  void ScrollTo(float value);

  // A later one, or switching scrolling on, calls it off along with its `onComplete`.
  void ScrollTo(float value, float duration, std::function<void()> onComplete = {});
  void EnableScroll(bool state);

  Ref<ScrollView> scrollRect;
  Ref<Scrollbar> scrollbar;
  Ref<Slider> slider;

 private:
  Tween _scrolling;
};

}  // namespace smithereens
