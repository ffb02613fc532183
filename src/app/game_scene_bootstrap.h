#pragma once

#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class IAdMediationSdk;
class IWindowService;
class LevelController;
class SignalBus;

// The Game scene's last initialise step: brings up the level, then the HUD.
class GameSceneBootstrap final : public Owner, public IInitializable, public IDisposable {
 public:
  GameSceneBootstrap(SignalBus& signals, IWindowService& windows, LevelController& level)
      : _signals(signals), _windows(windows), _level(level) {}

  void Initialize() override;
  void Dispose() override;

  // A developer's aid: opens it now, or as soon as the SDK has started.
  void ShowMediationDebugger(IAdMediationSdk& sdk);

 private:
  void StartGameSignalListener();
  void ShowGameWindow();

  SignalBus& _signals;
  IWindowService& _windows;
  LevelController& _level;
  Subscription _startGame;
};

}  // namespace smithereens
