#pragma once

#include "core/widgets/buttons.h"
#include "screens/tutorials/game_window_tutorial.h"

namespace smithereens {

class CanvasGroup;
class DrawWindowOpenButtonView;
class GalleryWindowMediator;
class GameWindowMediator;
class IMoneyNotification;

// The dot and the bounce of the HUD's shop button.
class GalleryOpenButtonView final : public Component {
 public:
  void EnableNotification(bool state);
  void BounceIcon(bool state);
  void RunFingerAttentionAnimation(bool state);
  void FadeFinger(float value);

  Ref<CanvasGroup> notificationIcon;
  Ref<DrawWindowOpenButtonView> attention;  // The bounce and the finger.
};

// The HUD's shop button. It calls for attention while a locked weapon is affordable.
class GalleryOpenButton final : public BaseButton, public IGameWindowTutorial {
 public:
  void Construct(IMoneyNotification& moneyNotification) { _moneyNotification = &moneyNotification; }
  void Start() override;

  // The shop needs no teaching.
  void ShowTutorial() override {}
  void HideTutorial() override {}

  Ref<GameWindowMediator> mediator;
  Ref<GalleryOpenButtonView> view;

 private:
  void OnClick() override;
  void NotificationStateChangeListener(bool state);

  IMoneyNotification* _moneyNotification = nullptr;
};

class GalleryCloseButton final : public BaseButton {
 public:
  Ref<GalleryWindowMediator> mediator;

 private:
  void OnClick() override;
};

}  // namespace smithereens
