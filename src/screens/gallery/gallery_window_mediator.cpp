/*
 * Carries requests from the gallery's window, cells and buttons to the game's services and to the
 * gallery's own parts. Construct must run before any call that reaches a service, since the
 * pointers are null until then and are used unchecked. Many methods forward a single call; others
 * start fades, fire the closing signal, work out scroll positions or spawn window tasks.
 */
#include "screens/gallery/gallery_window_mediator.h"

#include "core/helpers/placements.h"
#include "core/helpers/ui_extensions.h"
#include "core/session/signals.h"
#include "core/windows/window.h"
#include "engine/inject/signal_bus.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "progression/characters/character_manager.h"
#include "progression/locations/location_manager.h"
#include "screens/gallery/cells/face_items.h"
#include "screens/gallery/cells/rewarded_items.h"
#include "screens/gallery/cells/weapon_item.h"
#include "screens/gallery/gallery_tabs.h"
#include "screens/roulette/roulette_modes.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"
#include "weapons/catalogue/weapon_services.h"

namespace smithereens {

// These windows are only named as template arguments of Show, so a declaration is enough here.
class GameWindow;
class RouletteAdsWindow;
class RouletteFreeWindow;

namespace {

constexpr float kWindowFade = 0.25f;  // Seconds.

// Takes any item type that has a Refresh. Entries are dereferenced without a check, so an empty
// reference doesn't belong in the list.
template <class Item>
void RefreshAll(const std::vector<Ref<Item>>& items) {
  for (const Ref<Item>& item : items) item->Refresh();
}

}  // namespace

Tween GalleryWindowView::FadeWindow(float alpha) {
  return FadeTo(*windowGroup, alpha, kWindowFade).Link(*this);
}

void GalleryWindowMediator::Construct(ILocationManager& locationManager,
                                      ICharacterManager& characterManager,
                                      IWindowService& windowService, IWeaponService& weaponService,
                                      IWeaponUnlockService& weaponUnlock,
                                      AdsExtendedService& adsService, GameAnalytics& gameAnalytics,
                                      SignalBus& signalBus) {
  _locationManager = &locationManager;
  _characterManager = &characterManager;
  _windowService = &windowService;
  _weaponService = &weaponService;
  _weaponUnlock = &weaponUnlock;
  _adsService = &adsService;
  _gameAnalytics = &gameAnalytics;
  _signalBus = &signalBus;
}

// Sets the alpha in one step; ShowWindow and HideWindow change it gradually.
void GalleryWindowMediator::SetWindowAlpha(float value) { view->windowGroup->alpha = value; }
void GalleryWindowMediator::ShowWindow() { view->FadeWindow(1); }

void GalleryWindowMediator::HideWindow() {
  view->FadeWindow(0);
  // Fired when the fade-out starts, not when it ends, so the gallery can still be visible when the
  // signal goes out.
  _signalBus->Fire<GalleryClosedSignal>();
}

// Switches input for the canvas, apart from the switch that a tab has for its own page.
void GalleryWindowMediator::EnableWindowInteraction(bool state) {
  graphicRaycaster->receivesInput = state;
}

void GalleryWindowMediator::ShowGalleryTab(GalleryTabId id) { tabSwitcher->ShowTab(id); }
void GalleryWindowMediator::StartWeaponAttention() { attention->StartWeaponAttention(); }
void GalleryWindowMediator::StopWeaponAttention() { attention->StopWeaponAttention(); }
void GalleryWindowMediator::RefreshWeaponItems() { RefreshAll(weaponItems); }
void GalleryWindowMediator::RefreshLocationItems() { RefreshAll(locationItems); }
void GalleryWindowMediator::RefreshCharacterItems() { RefreshAll(characterItems); }
// The faces are refreshed through their manager, as this class holds no list of them.
void GalleryWindowMediator::RefreshFaceItems() { facesManager->RefreshItems(); }

// Jumps at once; the overload with a duration moves to the same position over time.
void GalleryWindowMediator::ScrollToWeapon(WeaponId id) {
  weaponScroll->content->Object().SetLocalPosition(Vec3(GetWeaponScrollPosition(id), 0));
}

Tween GalleryWindowMediator::ScrollToWeapon(WeaponId id, float duration) {
  // Worked out once, before the tween starts, so a layout change on the way doesn't move the goal.
  const Vec3 position(GetWeaponScrollPosition(id), 0);
  return LocalMoveTo(weaponScroll->content->Object(), position, duration).Link(*weaponScroll);
}

// Looks up the weapon's cell in weaponItems and measures its rectangle against the scroll view.
// Both ScrollToWeapon overloads use the result as the content's local position, with z at 0, so
// the jump and the slow move end at the same place.
Vec2 GalleryWindowMediator::GetWeaponScrollPosition(WeaponId id) const {
  const auto& cell = FindWeaponItem(weaponItems, id).Object().Get<RectTransform>();
  return ScrollExtensions::GetLocalChildVerticalPosition(*weaponScroll, cell);
}

// Show gives back a task, which goes to Spawn because this plain method can't await it.
void GalleryWindowMediator::OpenGameWindow() { Spawn(_windowService->Show<GameWindow>()); }

void GalleryWindowMediator::OpenRouletteAdsWindow() {
  Spawn(_windowService->Show<RouletteAdsWindow>(AutoMode()));
}

void GalleryWindowMediator::OpenRouletteFreeWindow() {
  Spawn(_windowService->Show<RouletteFreeWindow>(AutoMode()));
}

// Selecting and unlocking stay separate here: neither call makes the other, so a caller that wants
// both must ask for both.
void GalleryWindowMediator::SelectWeapon(WeaponId id) { _weaponService->Select(id); }
// Passes the request on without asking CanUnlockWeapon first; that question is left to the caller.
void GalleryWindowMediator::UnlockWeapon(WeaponId id) { _weaponUnlock->Unlock(id); }
void GalleryWindowMediator::SelectLocation(LocationId id) { _locationManager->Select(id); }
void GalleryWindowMediator::UnlockLocation(LocationId id) { _locationManager->Unlock(id); }
void GalleryWindowMediator::SelectCharacter(CharacterId id) { _characterManager->Apply(id); }
void GalleryWindowMediator::UnlockCharacter(CharacterId id) { _characterManager->Unlock(id); }

bool GalleryWindowMediator::CanUnlockWeapon(WeaponId id) const {
  return _weaponUnlock->CanUnlock(id);
}

bool GalleryWindowMediator::IsCharacterUnlocked(CharacterId id) const {
  return _characterManager->IsUnlocked(id);
}

CharacterId GalleryWindowMediator::GetCurrentCharacter() const {
  return _characterManager->Current();
}

// Takes no callback, so the caller gets no word of the outcome. GalleryCloseButton asks for the
// HUD straight after this call.
void GalleryWindowMediator::ShowClosedShopInterstitial() {
  _adsService->ShowInterstitial(PlacementsInterstitial::AdsClosedShop);
}

void GalleryWindowMediator::ShowWeaponShopInterstitial() {
  _adsService->ShowInterstitial(PlacementsInterstitial::AdsWeaponShop);
}

// With the header's default, an empty callback is passed on to the service as it is.
void GalleryWindowMediator::ShowLocationInterstitial(Callback<bool> callback) {
  _adsService->ShowInterstitial(PlacementsInterstitial::AdsLocation, std::move(callback));
}

// Nothing is unlocked here: the caller acts on the bool it gets back. AdsSpinButton, which uses
// the same service call, takes false to mean that no reward was earned.
void GalleryWindowMediator::ShowNewLocationRewarded(Callback<bool> callback) {
  _adsService->ShowRewarded(PlacementsReward::NewLocation, std::move(callback));
}

void GalleryWindowMediator::ShowNewCharacterRewarded(Callback<bool> callback) {
  _adsService->ShowRewarded(PlacementsReward::ShopHero, std::move(callback));
}

void GalleryWindowMediator::ShowNewWeaponRewarded(Callback<bool> callback) {
  _adsService->ShowRewarded(PlacementsReward::NewWeapon, std::move(callback));
}

void GalleryWindowMediator::InterruptInterstitialPromo() { _adsService->InterruptInterstitial(); }

void GalleryWindowMediator::SendGetWeaponAnalyticsEvent(WeaponId id, bool forMoney) {
  _gameAnalytics->SendGetWeapon(id, forMoney);
}

void GalleryWindowMediator::SendGetLocationAnalyticsEvent(LocationId id) {
  _gameAnalytics->SendLocationEvent(id);
}

// Sent for whichever tab is clicked, not just the weapons: GalleryTabButton passes its own id, and
// that id goes to the analytics as the UI element.
void GalleryWindowMediator::SendUiShopWeaponAnalyticsEvent(GalleryTabId id) {
  _gameAnalytics->SendUiEvent(id);
}

}  // namespace smithereens
