#pragma once

#include "engine/scene/component.h"
#include "screens/tutorials/input_tutorial_id.h"

namespace smithereens {

class Animator;
class Canvas;
class CanvasGroup;
class SignalBus;
struct ShowInputTutorialSignal;

// An overlay that demonstrates one gesture. It answers the signals by asking to be shown or hidden;
// the HUD's controller decides.
class BaseInputTutorial : public Component {
 public:
  BaseInputTutorial() { InjectThrough<BaseInputTutorial>(); }

  void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
  void Start() override;

  void ShowTutorial() { SetShown(true); }
  void HideTutorial() { SetShown(false); }

  Event<BaseInputTutorial&> TryStartTutorial;
  Event<BaseInputTutorial&> OnHideTutorial;

  Ref<Canvas> canvas;
  Ref<Animator> animator;
  InputTutorialId id = InputTutorialId::Tap;

 protected:
  virtual void TryShow(const ShowInputTutorialSignal& signal);

 private:
  void SetShown(bool shown);

  SignalBus* _signalBus = nullptr;
};

// Shows and hides a group of hints, at once or over some seconds.
class TutorialMainPanel final : public Component {
 public:
  void Show();
  void Hide();
  void Show(float duration);
  void Hide(float duration);

  Ref<CanvasGroup> canvasGroup;
};

}  // namespace smithereens
