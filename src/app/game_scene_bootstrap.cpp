/*
 * Starts and stops the Game scene: it listens for the start signal, brings up the level and shows
 * the HUD, then undoes the first two on disposal.
 */
#include "app/game_scene_bootstrap.h"

#include "core/session/signals.h"
#include "core/windows/window.h"
#include "engine/platform/sdk/ad_mediation_sdk.h"
#include "progression/levels/level_controller.h"

namespace smithereens {

// Serves only as the type that names the window to Show, so no definition is needed.
class GameWindow;

void GameSceneBootstrap::Initialize() {
  // Subscribed first, so that a start signal raised while the level or the window comes up is
  // heard.
  _startGame =
      _signals.On<StartGameSignal>().Subscribe([this](auto&) { StartGameSignalListener(); });
  _level.Initialize();
  ShowGameWindow();
}

void GameSceneBootstrap::Dispose() {
  // Dropped before the level is disposed, so that a late signal cannot start a level that is
  // already gone.
  _startGame.Reset();
  _level.Dispose();
}

void GameSceneBootstrap::ShowMediationDebugger(IAdMediationSdk& sdk) {
  if (sdk.IsInitialized()) return sdk.ShowMediationDebugger();
  // The callback holds the SDK by reference, so the SDK has to outlive this listening.
  Listen(sdk.OnSdkInitialized, [&sdk](auto&) { sdk.ShowMediationDebugger(); });
}

void GameSceneBootstrap::StartGameSignalListener() { _level.StartLevel(); }

void GameSceneBootstrap::ShowGameWindow() { Spawn(_windows.Show<GameWindow>()); }

}  // namespace smithereens
