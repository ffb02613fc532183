#pragma once

#include <functional>

#include "core/widgets/buttons.h"
#include "core/windows/ui_container.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class AdsExtendedService;
class BarScroll;
class GameAnalytics;
class IWeaponService;
class IWindowService;
class WeaponBarReorder;
class WeaponBarView;

// What the weapon bar's parts ask of each other and of the game.
class WeaponBarMediator final : public SelfBindingMediator {
 public:
  void Construct(IWindowService& windowService, IWeaponService& weaponService,
                 AdsExtendedService& adsService, GameAnalytics& gameAnalytics);

  bool IsBarActive() const;
  void ShowBar();
  void HideBar();
  void ReorderBar();

  // The player's choice of a weapon, with all that follows it.
  void PickWeapon(WeaponId id);
  void SelectWeapon(WeaponId id);

  void ScrollTo(float value);
  void ScrollTo(float value, float duration, std::function<void()> onComplete);
  void EnableScroll(bool state);

  void SendWeaponAnalyticsEvent(WeaponId id);
  void SendScrollMenuMoreAnalyticsEvent();
  void SendScrollMenuOpenAnalyticsEvent();
  void ShowWeaponSelectionInterstitial();
  void OpenDrawWindow();
  void OpenGalleryWindow();

  Ref<WeaponBarView> view;
  Ref<WeaponBarReorder> reorder;
  Ref<BarScroll> scroll;

 private:
  void Bind(IUIContainerWriter& writer) override { writer.Add(*this); }

  IWindowService* _windowService = nullptr;
  IWeaponService* _weaponService = nullptr;
  AdsExtendedService* _adsService = nullptr;
  GameAnalytics* _gameAnalytics = nullptr;
};

// Opens the bar when play begins, and keeps it in step with the weapon in hand.
class WeaponBar final : public Component {
 public:
  void Construct(IWeaponService& weaponService) { _weaponService = &weaponService; }
  void Start() override;

  Ref<WeaponBarMediator> barMediator;

 private:
  IWeaponService* _weaponService = nullptr;
};

class WeaponBarOpenButton final : public BaseButton {
 public:
  Ref<WeaponBarMediator> barMediator;

 private:
  void OnClick() override;
};

class WeaponBarCloseButton final : public BaseButton {
 public:
  Ref<WeaponBarMediator> barMediator;

 private:
  void OnClick() override { barMediator->HideBar(); }
};

}  // namespace smithereens
