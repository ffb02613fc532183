#include "screens/drawing/draw_window.h"

#include "core/helpers/placements.h"
#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "core/session/ui_data.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "screens/drawing/draw_panel.h"
#include "services/ads/ads_extended_service.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/drawn/draw_data_provider.h"

namespace smithereens {

class GameWindow;

namespace {

// Seconds.
constexpr float kFade = 0.25f;
constexpr float kHideWait = 0.2f;

}  // namespace

void DrawWindow::Construct(IDrawDataSetter& dataSetter, IWeaponService& weaponService,
                           AdsExtendedService& adsService, SignalBus& signalBus) {
  _drawData = &dataSetter;
  _weaponService = &weaponService;
  _adsService = &adsService;
  _signalBus = &signalBus;
}

Task<> DrawWindow::Show() {
  if (!_drawer) _drawer.emplace(*lineRenderer);
  AddListeners();
  ClearButtonListener();
  SetWindowAlpha(0);
  ShowWindow();
  _adsService->InterruptInterstitial();
  return BaseCameraWindow::Show();
}

Task<> DrawWindow::Hide() {
  _listeners.clear();
  ClearButtonListener();
  HideWindow();
  co_await Delay(kHideWait);
  co_await BaseCameraWindow::Hide();
}

void DrawWindow::SetWindowAlpha(float value) { windowGroup->alpha = value; }
void DrawWindow::ShowWindow() { FadeTo(*windowGroup, 1, kFade).Link(*this); }
void DrawWindow::HideWindow() { FadeTo(*windowGroup, 0, kFade).Link(*this); }

void DrawWindow::ClearButtonListener() {
  _drawer->Clear();
  RefreshGoButton();
}

void DrawWindow::AddDrawPosition(Vec3 position) {
  _drawer->AddPosition(position);
  RefreshGoButton();
}

void DrawWindow::AddListeners() {
  _listeners.clear();
  _listeners.push_back(
      drawPanel->OnBeginDragging.Subscribe([this](Vec3) { ClearButtonListener(); }));
  _listeners.push_back(drawPanel->OnDragging.Subscribe([this](Vec3 position) {
    if (!IsLineMaxLenght()) AddDrawPosition(position);
  }));
  _listeners.push_back(goButton->OnClick.Subscribe([this] { Go(); }));
  _listeners.push_back(closeButton->OnClick.Subscribe([this] { ReturnToGame(); }));
}

void DrawWindow::RefreshGoButton() { goButton->SetInteractable(IsLineLenghtEnough()); }

void DrawWindow::Go() {
  const auto onResult = [this](bool earned) {
    if (earned) GrantWeapon();
  };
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
