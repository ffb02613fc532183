#pragma once

#include <optional>

#include "core/windows/fading_window.h"
#include "engine/base/subscription_group.h"
#include "screens/drawing/line_drawer.h"
#include "screens/tutorials/tutorial_button.h"

namespace smithereens {

class AdsExtendedService;
class DrawPanel;
class ExtendedUserProfile;
class IDrawDataSetter;
class IWeaponService;
class SignalBus;
class UiData;

// The player draws one stroke, and for an advertisement it becomes the weapon in hand.
class DrawWindow final : public FadingWindow {
 public:
  void Construct(IDrawDataSetter& dataSetter, IWeaponService& weaponService,
                 AdsExtendedService& adsService, SignalBus& signalBus);

  Task<> Show() override;
  Task<> Hide() override;

  bool IsLineMaxLenght() const { return _drawer->Lenght() >= maxLength; }
  bool IsLineLenghtEnough() const { return _drawer->Lenght() >= minLenght; }

  // Both bring the Go button up to date.
  void ClearButtonListener();
  void AddDrawPosition(Vec3 position);

  Ref<CanvasGroup> windowGroup;
  Ref<DrawPanel> drawPanel;
  Ref<Button> goButton;
  Ref<Button> closeButton;
  Ref<LineRenderer> lineRenderer;
  float maxLength = 2000;  // Canvas units.
  float minLenght = 300;

 private:
  CanvasGroup& WindowGroup() const override { return *windowGroup; }
  void AddListeners();
  void RefreshGoButton();
  void Go();
  void GrantWeapon();
  void ReturnToGame();

  IDrawDataSetter* _drawData = nullptr;
  IWeaponService* _weaponService = nullptr;
  AdsExtendedService* _adsService = nullptr;
  SignalBus* _signalBus = nullptr;
  std::optional<LineDrawer> _drawer;
  SubscriptionGroup _listeners;  // While it is shown and no advertisement is pending.
};

// The HUD's way into the draw window.
class DrawWindowOpenButton final : public TutorialButton {
 public:
  void Construct(IWindowService& windowService, ExtendedUserProfile& profile);

 private:
  void OnClick() override;

  IWindowService* _windowService = nullptr;
  UiData* _uiData = nullptr;
};

}  // namespace smithereens
