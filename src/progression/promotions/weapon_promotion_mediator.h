/*
 * Separates the weapon offer's window from the canvas it fades and the services it uses. The
 * window talks to the mediator, which forwards the visual calls to the view and the rest to the
 * game. Both the injected services and the view reference must be in place before the window is
 * shown.
 */
#pragma once

#include "core/windows/ui_container.h"
#include "engine/tween/tween.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class AdsExtendedService;
class Canvas;
class CanvasGroup;
class GameAnalytics;
class ImageGraphic;
class IWeaponService;
class IWeaponUnlockService;
class IWindowService;
class PuppetRestoreCommand;
class PuppetRestoreFxCommand;
struct WeaponsLibrary;

// Fades the weapon offer in and out. Durations are seconds.
class WeaponPromotionView final : public Component {
 public:
  // Starts from full transparency, whatever the alpha was before.
  Tween WindowShow(float duration);
  // Fades from the current alpha and disables the canvas at the end.
  Tween WindowHide(float duration);
  // Replaces any fade still running, including one begun by WindowShow or WindowHide.
  Tween Fade(float alpha, float duration);
  void EnableCanvas(bool state);

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<ImageGraphic> weaponIcon;

 private:
  // The latest fade, shared by showing and hiding so that each can stop the other.
  Tween _fade;
};

// What the weapon offer asks of its view and of the game.
class WeaponPromotionMediator final : public SelfBindingMediator {
 public:
  // Stores addresses, so the services must outlive this mediator.
  void Construct(IWindowService& windows, PuppetRestoreCommand& restore,
                 PuppetRestoreFxCommand& restoreFx, WeaponsLibrary& library,
                 AdsExtendedService& ads, GameAnalytics& analytics, IWeaponService& weapons,
                 IWeaponUnlockService& weaponUnlock);

  Tween WindowShow(float duration) { return view->WindowShow(duration); }
  Tween WindowHide(float duration) { return view->WindowHide(duration); }
  Tween Fade(float alpha, float duration) { return view->Fade(alpha, duration); }
  void EnableCanvas(bool state) { view->EnableCanvas(state); }
  void SetWeaponIcon(WeaponId id);

  void UnlockWeapon(WeaponId id);  // Free of charge.
  void SelectWeapon(WeaponId id);
  // The callback's bool tells whether the reward was earned.
  void ShowWeaponPromotionRewarded(Callback<bool> callback);
  void SendWeaponPromotionEvent(WeaponId id, bool result);
  void RestorePuppet();
  void OpenGameWindow();

  Ref<WeaponPromotionView> view;

 private:
  // Registers the mediator itself, which is how others can have it injected.
  void Bind(IUIContainerWriter& writer) override { writer.Add(*this); }

  // Pointers and not references, because they are filled in by Construct after the object has been
  // created.
  IWindowService* _windows = nullptr;
  PuppetRestoreCommand* _restore = nullptr;
  PuppetRestoreFxCommand* _restoreFx = nullptr;
  const WeaponsLibrary* _library = nullptr;
  AdsExtendedService* _ads = nullptr;
  GameAnalytics* _analytics = nullptr;
  IWeaponService* _weapons = nullptr;
  IWeaponUnlockService* _weaponUnlock = nullptr;
};

}  // namespace smithereens
