/*
 * Carries out what the weapon offer's window asks for: the view animates the canvas, and the
 * mediator passes the other requests to the game's services. Construct must come before any
 * request that uses a service, since the pointers are null until then.
 */
#include "progression/promotions/weapon_promotion_mediator.h"

#include "core/helpers/placements.h"
#include "core/windows/window.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "puppet/death/death_commands.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"

namespace smithereens {

class GameWindow;

Tween WeaponPromotionView::WindowShow(float duration) {
  // Made transparent before the canvas is enabled, so that it does not flash at its old opacity.
  canvasGroup->alpha = 0;
  EnableCanvas(true);
  return Fade(1, duration);
}

Tween WeaponPromotionView::WindowHide(float duration) {
  // The canvas stays enabled until the fade has finished, otherwise the offer would vanish at
  // once.
  return Fade(0, duration).OnComplete([this] { EnableCanvas(false); });
}

Tween WeaponPromotionView::Fade(float alpha, float duration) {
  // Stops the fade in progress, so that two tweens do not pull the same alpha in different
  // directions, as when hiding begins before showing has ended.
  _fade.Kill();
  // The handle is kept for the next call to kill, and the link ties the tween to this view.
  return _fade = FadeTo(*canvasGroup, alpha, duration).Link(*this);
}

void WeaponPromotionView::EnableCanvas(bool state) { canvas->SetEnabled(state); }

void WeaponPromotionMediator::Construct(IWindowService& windows, PuppetRestoreCommand& restore,
                                        PuppetRestoreFxCommand& restoreFx, WeaponsLibrary& library,
                                        AdsExtendedService& ads, GameAnalytics& analytics,
                                        IWeaponService& weapons,
                                        IWeaponUnlockService& weaponUnlock) {
  _windows = &windows;
  _restore = &restore;
  _restoreFx = &restoreFx;
  _library = &library;
  _ads = &ads;
  _analytics = &analytics;
  _weapons = &weapons;
  _weaponUnlock = &weaponUnlock;
}

void WeaponPromotionMediator::SetWeaponIcon(WeaponId id) {
  // Needs both the view and the library to be set.
  view->weaponIcon->skin = (*_library)[id].icon;
}

void WeaponPromotionMediator::UnlockWeapon(WeaponId id) { _weaponUnlock->UnlockFree(id); }
void WeaponPromotionMediator::SelectWeapon(WeaponId id) { _weapons->Select(id); }

void WeaponPromotionMediator::ShowWeaponPromotionRewarded(Callback<bool> callback) {
  // The callback is moved on, so it is the ad service that holds it from here.
  _ads->ShowRewarded(PlacementsReward::PromotionWeapon, std::move(callback));
}

void WeaponPromotionMediator::SendWeaponPromotionEvent(WeaponId id, bool result) {
  _analytics->SendWeaponPromotionEvent(id, result);
}

void WeaponPromotionMediator::RestorePuppet() {
  _restoreFx->Execute();
  _restore->Execute();
}

// The task is spawned and not awaited, so this returns before the game window has finished
// showing.
void WeaponPromotionMediator::OpenGameWindow() { Spawn(_windows->Show<GameWindow>()); }

}  // namespace smithereens
