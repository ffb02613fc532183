/*
 * Turns input tutorial signals into requests, and switches an overlay's canvas and animator
 * together. The panel at the end sets or fades the alpha of a whole group.
 */
#include "screens/tutorials/input_tutorial.h"

#include "core/session/signals.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/canvas.h"

namespace smithereens {

void BaseInputTutorial::Start() {
  Listen(_signalBus->On<ShowInputTutorialSignal>(),
         [this](const auto& signal) { TryShow(signal); });
  // Hides at once, then raises the event so that a listener can forget this hint.
  Listen(_signalBus->On<HideInputTutorialSignal>(), [this](const auto&) {
    HideTutorial();
    OnHideTutorial(*this);
  });
}

void BaseInputTutorial::TryShow(const ShowInputTutorialSignal& signal) {
  // A signal for another gesture hides this hint without raising OnHideTutorial.
  signal.Id == id ? TryStartTutorial(*this) : HideTutorial();
}

void BaseInputTutorial::SetShown(bool shown) {
  canvas->SetEnabled(shown);
  animator->SetEnabled(shown);
}

void TutorialMainPanel::Show() { canvasGroup->alpha = 1; }
void TutorialMainPanel::Hide() { canvasGroup->alpha = 0; }
void TutorialMainPanel::Show(float duration) { FadeTo(*canvasGroup, 1, duration).Link(*this); }
void TutorialMainPanel::Hide(float duration) { FadeTo(*canvasGroup, 0, duration).Link(*this); }

}  // namespace smithereens
