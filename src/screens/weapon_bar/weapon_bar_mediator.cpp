/*
 * Connects the weapon bar's buttons and its listener to the bar itself and to the game's services.
 * Calls about the bar go on to its view, reorder and scroll parts, while selection,
 * advertisements, analytics and windows go to the services stored by Construct, which must
 * therefore run before any of those calls. A selection also comes back through the listener set up
 * in WeaponBar::Start, which refills the bar.
 */
#include "screens/weapon_bar/weapon_bar_mediator.h"

#include "core/helpers/placements.h"
#include "core/windows/window.h"
#include "screens/weapon_bar/weapon_bar_reorder.h"
#include "screens/weapon_bar/weapon_bar_view.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

class DrawWindow;
class GalleryWindow;

void WeaponBarMediator::Construct(IWindowService& windowService, IWeaponService& weaponService,
                                  AdsExtendedService& adsService, GameAnalytics& gameAnalytics) {
  _windowService = &windowService;
  _weaponService = &weaponService;
  _adsService = &adsService;
  _gameAnalytics = &gameAnalytics;
}

bool WeaponBarMediator::IsBarActive() const { return view->IsActive(); }
void WeaponBarMediator::ShowBar() { view->ShowBar(); }
void WeaponBarMediator::HideBar() { view->HideBar(); }
void WeaponBarMediator::ReorderBar() { reorder->Reorder(); }

void WeaponBarMediator::PickWeapon(WeaponId id) {
  // The selection has to come first, because ReorderBar reads the weapon in hand back from the
  // weapon service.
  SelectWeapon(id);
  ReorderBar();
  // Jumps to the start before hiding, so the timed scroll to 0 that hiding begins has no distance
  // left to cover.
  ScrollTo(0);
  HideBar();
  SendWeaponAnalyticsEvent(id);
  ShowWeaponSelectionInterstitial();
}

void WeaponBarMediator::SelectWeapon(WeaponId id) { _weaponService->Select(id); }
void WeaponBarMediator::ScrollTo(float value) { scroll->ScrollTo(value); }

void WeaponBarMediator::ScrollTo(float value, float duration, std::function<void()> onComplete) {
  scroll->ScrollTo(value, duration, std::move(onComplete));
}

void WeaponBarMediator::EnableScroll(bool state) { scroll->EnableScroll(state); }
void WeaponBarMediator::SendWeaponAnalyticsEvent(WeaponId id) {
  _gameAnalytics->SendWeaponEvent(id);
}

void WeaponBarMediator::SendScrollMenuMoreAnalyticsEvent() {
  _gameAnalytics->SendUiEvent(UiElementId::scroll_menu_more);
}

void WeaponBarMediator::SendScrollMenuOpenAnalyticsEvent() {
  _gameAnalytics->SendUiEvent(UiElementId::scroll_menu_open);
}

void WeaponBarMediator::ShowWeaponSelectionInterstitial() {
  _adsService->ShowInterstitial(PlacementsInterstitial::AdsWeaponSelection);
}

void WeaponBarMediator::OpenDrawWindow() { Spawn(_windowService->Show<DrawWindow>()); }
void WeaponBarMediator::OpenGalleryWindow() { Spawn(_windowService->Show<GalleryWindow>()); }

void WeaponBar::Start() {
  // Whatever selects a weapon, the bar shows it in hand.
  Listen(_weaponService->OnWeaponSelected, [this](WeaponRoot&) {
    barMediator->ReorderBar();
    // A refill brings back the marks of new weapons, which a closed bar does not show.
    if (!barMediator->IsBarActive()) barMediator->HideBar();
  });
  // Filled before it is shown, so the bar opens with the weapon in hand already in place.
  barMediator->ReorderBar();
  barMediator->ShowBar();
}

void WeaponBarOpenButton::OnClick() {
  barMediator->SendScrollMenuOpenAnalyticsEvent();
  // Refilled on every opening, since the unlocked and new weapons are only read during a reorder.
  barMediator->ReorderBar();
  barMediator->ShowBar();
}

}  // namespace smithereens
