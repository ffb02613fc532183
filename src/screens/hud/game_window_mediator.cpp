/*
 * Passes what is asked of the HUD to the services, to its widgets and to its view. Window requests
 * are spawned as tasks, ads and analytics go straight to their services, and the view fades canvas
 * groups. Construct must run before any call that reaches a service, as the pointers start out
 * null.
 */
#include "screens/hud/game_window_mediator.h"

#include "core/helpers/placements.h"
#include "core/windows/window.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/canvas.h"
#include "screens/hud/hud_widgets.h"
#include "screens/hud/settings_menu.h"
#include "services/ads/ads_extended_service.h"
#include "services/analytics/game_analytics.h"
#include "weapons/input/input_services.h"

namespace smithereens {

// Named only to tell Show which window is meant, so their headers aren't needed here.
class GalleryWindow;
class GameWindow;

void GameWindowView::SetWindowAlpha(float value) { windowGroup->alpha = value; }

Tween GameWindowView::FadeGroup(CanvasGroup& group, float value, float duration,
                                bool interactable) {
  // The flag changes when the tween starts, not when it ends: a group that fades out with false
  // stops being interactable at the start of the fade. The lambda holds the group by reference, so
  // the group must still exist at that moment.
  return FadeTo(group, value, duration).Link(*this).OnStart([&group, interactable] {
    group.interactable = interactable;
  });
}

void GameWindowMediator::Construct(IWindowService& windowService, AdsExtendedService& adsService,
                                   IInputService& inputService, GameAnalytics& gameAnalytics) {
  _windowService = &windowService;
  _adsService = &adsService;
  _inputService = &inputService;
  _gameAnalytics = &gameAnalytics;
}

void GameWindowMediator::EnableInput(bool state) { _inputService->Enable(state); }
void GameWindowMediator::ShowDamageIndicator() { damageIndicator->Show(); }
void GameWindowMediator::HideDamageIndicator() { damageIndicator->Hide(); }
void GameWindowMediator::OpenSettings() { settingsMenu->Open(); }
void GameWindowMediator::CloseSettings() { settingsMenu->Close(); }
void GameWindowMediator::OpenGalleryWindow() { Spawn(_windowService->Show<GalleryWindow>()); }
void GameWindowMediator::OpenGameWindow() { Spawn(_windowService->Show<GameWindow>()); }

void GameWindowMediator::SendUiRestartAnalyticsEvent() {
  _gameAnalytics->SendUiEvent(UiElementId::restart);
}

void GameWindowMediator::SendUiShopAnalyticsEvent() {
  _gameAnalytics->SendUiEvent(UiElementId::shop);
}

void GameWindowMediator::ShowRestartInterstitial(Callback<bool> handler) {
  // The handler is moved into the service call, and nothing is restarted here; that is left to the
  // handler.
  _adsService->ShowInterstitial(PlacementsInterstitial::AdsRestart, std::move(handler));
}

}  // namespace smithereens
