#pragma once

#include "engine/scene/component.h"
#include "screens/tutorials/input_tutorial_id.h"

namespace smithereens {

class IInputService;
class SignalBus;

// Asks the HUD for its weapon's input hint: at first, and again whenever the player has not
// pressed for a while.
class TutorialComponent final : public Component {
 public:
  void Construct(IInputService& inputService, SignalBus& signalBus);
  void Start() override;
  void Update() override;

  InputTutorialId id = InputTutorialId::Tap;
  float timeToTutorial = 5;  // Seconds.

 private:
  IInputService* _inputService = nullptr;
  SignalBus* _signalBus = nullptr;
  float _time = 0;
  bool _refreshStopped = false;  // The countdown runs on during a press; only the showing waits.
};

}  // namespace smithereens
