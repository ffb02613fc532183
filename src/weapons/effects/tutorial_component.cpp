/*
 * Runs a countdown that fires the show signal at zero and then restarts; a press hides the hint
 * and refills the countdown.
 */
#include "weapons/effects/tutorial_component.h"

#include "core/session/signals.h"
#include "engine/inject/signal_bus.h"
#include "weapons/input/input_services.h"

namespace smithereens {

void TutorialComponent::Construct(IInputService& inputService, SignalBus& signalBus) {
  _inputService = &inputService;
  _signalBus = &signalBus;
}

void TutorialComponent::Start() {
  Listen(_inputService->OnFingerDown, [this](Vec2) {
    // Refilled on the press, not the release: after a 7 s hold with timeToTutorial at 5, _time is
    // about -2 and the hint returns on the next Update.
    _time = timeToTutorial;
    _signalBus->Fire<HideInputTutorialSignal>();
    _refreshStopped = true;
  });
  Listen(_inputService->OnFingerUp, [this](Vec2) { _refreshStopped = false; });
}

void TutorialComponent::Update() {
  // _time begins at 0, so the first Update already asks for the hint unless a finger is down.
  if (_time <= 0 && !_refreshStopped) {
    _signalBus->Fire(ShowInputTutorialSignal{id});
    _time = timeToTutorial;
  }
  _time -= DeltaTime();
}

}  // namespace smithereens
