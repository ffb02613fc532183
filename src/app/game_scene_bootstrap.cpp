#include "app/game_scene_bootstrap.h"

#include "core/session/signals.h"
#include "core/windows/window.h"
#include "progression/levels/level_controller.h"

namespace smithereens {

class GameWindow;

void GameSceneBootstrap::Initialize() {
  _startGame = _signals.On<StartGameSignal>().Subscribe([this](auto&) { StartGameSignalListener(); });
  _level.Initialize();
  ShowGameWindow();
}

void GameSceneBootstrap::Dispose() {
  _startGame.Reset();
  _level.Dispose();
}

void GameSceneBootstrap::StartGameSignalListener() { _level.StartLevel(); }

void GameSceneBootstrap::ShowGameWindow() { Spawn(_windows.Show<GameWindow>()); }

}  // namespace smithereens
