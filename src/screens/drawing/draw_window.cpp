/*
 * Collects a dragged stroke and trades it for the drawn weapon once a rewarded advertisement is
 * earned. Drags on the panel feed the line drawer, each change re-evaluates the Go button, and Go
 * leads through the advertisement to GrantWeapon and back to the game window. The subscriptions in
 * _listeners are what let input through, so they are dropped on Hide and while the advertisement
 * is pending.
 */
#include "screens/drawing/draw_window.h"

#include "core/helpers/placements.h"
#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "core/session/ui_data.h"
#include "engine/ui/layout/canvas.h"
#include "screens/drawing/draw_panel.h"
#include "services/ads/ads_extended_service.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/drawn/draw_data_provider.h"

namespace smithereens {

class GameWindow;

void DrawWindow::Construct(IDrawDataSetter& dataSetter, IWeaponService& weaponService,
                           AdsExtendedService& adsService, SignalBus& signalBus) {
  _drawData = &dataSetter;
  _weaponService = &weaponService;
  _adsService = &adsService;
  _signalBus = &signalBus;
}

Task<> DrawWindow::Show() {
  // Made on the first Show and kept; the length checks and the clearing dereference it, so it must
  // exist before them.
  if (!_drawer) _drawer.emplace(*lineRenderer);
  AddListeners();
  ClearButtonListener();
  _adsService->InterruptInterstitial();
  return FadingWindow::Show();
}

Task<> DrawWindow::Hide() {
  _listeners.Clear();
  ClearButtonListener();
  return FadingWindow::Hide();
}

void DrawWindow::ClearButtonListener() {
  _drawer->Clear();
  RefreshGoButton();
}

void DrawWindow::AddDrawPosition(Vec3 position) {
  _drawer->AddPosition(position);
  RefreshGoButton();
}

void DrawWindow::AddListeners() {
  _listeners.Clear();
  _listeners.Add(drawPanel->OnBeginDragging, [this](Vec3) { ClearButtonListener(); });
  _listeners.Add(drawPanel->OnDragging, [this](Vec3 position) {
    // The check precedes the point, so the last one may overshoot: from 1990 a point 50 away gives
    // 2040, and later ones are ignored.
    if (!IsLineMaxLenght()) AddDrawPosition(position);
  });
  _listeners.Add(goButton->OnClick, [this] { Go(); });
  _listeners.Add(closeButton->OnClick, [this] { ReturnToGame(); });
}

void DrawWindow::RefreshGoButton() { goButton->SetInteractable(IsLineLenghtEnough()); }

void DrawWindow::Go() {
  _listeners.Clear();
  // An unearned advertisement leaves the stroke in place and restores input, so the player can
  // press Go again.
  const auto onResult = [this](bool earned) { earned ? GrantWeapon() : AddListeners(); };
  _adsService->ShowRewarded(PlacementsReward::Draw, {*this, onResult});
}

void DrawWindow::GrantWeapon() {
  _signalBus->Fire<DrawWeaponGetSignal>();
  _drawData->SetDrawCoordinates(_drawer->GetCoordinates());
  _weaponService->Select(WeaponId::DrawWeapon);
  ReturnToGame();
}

void DrawWindow::ReturnToGame() {
  Close();
  Spawn(Windows().Show<GameWindow>());
}

void DrawWindowOpenButton::Construct(IWindowService& windowService, ExtendedUserProfile& profile) {
  _windowService = &windowService;
  _uiData = &profile.UiData();
}

void DrawWindowOpenButton::OnClick() {
  _uiData->SetDrawEnterMenu(true);
  Spawn(_windowService->Show<DrawWindow>());
  HideTutorial();
}

}  // namespace smithereens
