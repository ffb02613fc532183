/*
 * Declares the HUD's view, which can fade the window, the buttons and the widgets separately, and
 * the mediator that passes requests to it, to other HUD parts and to the services. On show,
 * GameWindow calls SetWindowAlpha with 0 and then ShowWindow, so that the fade-in starts from
 * nothing.
 */
#pragma once

#include "core/windows/ui_container.h"
#include "engine/tween/tween.h"

namespace smithereens {

class AdsExtendedService;
class CanvasGroup;
class DamageIndicator;
class GameAnalytics;
class IInputService;
class IWindowService;
class SettingsMenu;

// Fades the HUD, whole or in parts.
class GameWindowView final : public Component {
 public:
  // Takes effect at once, without a tween, and leaves the group's interactable flag alone.
  void SetWindowAlpha(float value);
  void ShowWindow() { FadeGroup(*windowGroup, 1, kWindowFade, true); }
  void HideWindow() { FadeGroup(*windowGroup, 0, kWindowFade, true); }
  void ShowButtonsGroup() { FadeGroup(*buttonsGroup, 1, kPartFade, true); }
  // Passes false, so the buttons stop being interactable as the fade-out starts; ShowButtonsGroup
  // turns them on again.
  void HideButtonsGroup() { FadeGroup(*buttonsGroup, 0, kPartFade, false); }
  void ShowWidgetsGroup() { FadeGroup(*widgetsGroup, 1, kPartFade, true); }
  void HideWidgetsGroup() { FadeGroup(*widgetsGroup, 0, kPartFade, true); }

  Ref<CanvasGroup> windowGroup;
  Ref<CanvasGroup> buttonsGroup;
  Ref<CanvasGroup> widgetsGroup;

 private:
  // Seconds.
  static constexpr float kWindowFade = 0.25f;
  static constexpr float kPartFade = 0.5f;

  // Fades one group to the value and sets its interactable flag as the tween starts. The show and
  // hide methods above drop the returned tween.
  Tween FadeGroup(CanvasGroup& group, float value, float duration, bool interactable);
};

// What the HUD's buttons and the rest of the game ask of the HUD.
class GameWindowMediator final : public SelfBindingMediator {
 public:
  // Stores addresses only, so the services must live as long as the mediator uses them.
  void Construct(IWindowService& windowService, AdsExtendedService& adsService,
                 IInputService& inputService, GameAnalytics& gameAnalytics);

  // Goes to the input service and not to the canvas groups, so it doesn't change whether the HUD's
  // buttons are interactable.
  void EnableInput(bool state);
  void SetWindowAlpha(float value) { view->SetWindowAlpha(value); }
  void ShowWindow() { view->ShowWindow(); }
  void HideWindow() { view->HideWindow(); }

  void ShowDamageIndicator();
  void HideDamageIndicator();
  void OpenSettings();
  void CloseSettings();
  void OpenGalleryWindow();
  void OpenGameWindow();

  void SendUiRestartAnalyticsEvent();
  void SendUiShopAnalyticsEvent();
  void ShowRestartInterstitial(Callback<bool> handler);

  Ref<SettingsMenu> settingsMenu;
  Ref<GameWindowView> view;
  Ref<DamageIndicator> damageIndicator;

 private:
  void Bind(IUIContainerWriter& writer) override { writer.Add(*this); }

  // Null until Construct, and not owned.
  IWindowService* _windowService = nullptr;
  AdsExtendedService* _adsService = nullptr;
  IInputService* _inputService = nullptr;
  GameAnalytics* _gameAnalytics = nullptr;
};

}  // namespace smithereens
