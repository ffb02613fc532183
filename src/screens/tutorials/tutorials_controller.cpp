/*
 * Arbitrates between the hints by listening to their start and hide events. It remembers one
 * button tutorial and one input hint. A button tutorial takes the place of an input hint, and
 * while it lasts, requests for input hints are dropped, not queued.
 */
#include "screens/tutorials/tutorials_controller.h"

#include "engine/scene/scene_object.h"
#include "screens/tutorials/game_window_tutorial.h"
#include "screens/tutorials/input_tutorial.h"

namespace smithereens {

template <class Tutorial>
void GameWindowTutorialsController::Arbitrate(Tutorial& tutorial) {
  Listen(tutorial.TryStartTutorial, [this](Tutorial& asking) { Begin(asking); });
  Listen(tutorial.OnHideTutorial, [this](Tutorial& ended) { End(ended); });
}

void GameWindowTutorialsController::Start() {
  for (const auto& tutorial : inputTutorials) Arbitrate(*tutorial);
  // Finds the buttons only once, so one added below this object later is not heard.
  for (const auto& tutorial : Object().FindAllInChildren<IGameWindowTutorial>()) {
    Arbitrate(*tutorial);
  }
}

void GameWindowTutorialsController::Begin(IGameWindowTutorial& tutorial) {
  // The first button keeps the slot until it reports its end.
  if (_currentActiveTutorial) return;
  _currentActiveTutorial = &tutorial;
  tutorial.ShowTutorial();
  HideInputTutorial();
}

void GameWindowTutorialsController::End(IGameWindowTutorial& tutorial) {
  // A button that never got the slot can end too, and must not free it for the one that holds it.
  if (_currentActiveTutorial == &tutorial) _currentActiveTutorial = nullptr;
  tutorial.HideTutorial();
}

void GameWindowTutorialsController::Begin(BaseInputTutorial& tutorial) {
  if (_currentActiveTutorial) return;

  // A hint that is asked for again plays on without a jump.
  if (_currentActiveInputTutorial.Get() != &tutorial) HideInputTutorial();
  _currentActiveInputTutorial = tutorial;
  tutorial.ShowTutorial();
}

void GameWindowTutorialsController::End(BaseInputTutorial& tutorial) {
  // A hide signal reaches each input tutorial, so the one that ends may not be the current one.
  if (_currentActiveInputTutorial.Get() == &tutorial) _currentActiveInputTutorial = {};
  tutorial.HideTutorial();
}

void GameWindowTutorialsController::HideInputTutorial() {
  if (_currentActiveInputTutorial) End(*_currentActiveInputTutorial);
}

}  // namespace smithereens
