#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace smithereens {

class Button;
class ImageGraphic;
class TextGraphic;

// The stand-in advertisement. It can be closed at any time.
class HouseAdCard final : public Component {
 public:
  static constexpr float kRewardTime = 3;  // Seconds.

  // Counts down to the reward. Without this the card shows no countdown.
  void StartCountdown();
  void Update() override;

  Event<> OnRewardEarned;

  Ref<Button> closeButton;
  Ref<Button> cardButton;
  Ref<SceneObject> countdown;  // Starts inactive, like the next.
  Ref<SceneObject> earnedMark;
  Ref<ImageGraphic> countdownRing;
  Ref<TextGraphic> countdownText;

 private:
  void ShowTimeLeft();

  float _timeLeft = 0;
};

// Lists the state of the SDK and of its ad units.
class MediationDebuggerPanel final : public Component {
 public:
  static constexpr int kRowCount = 7;

  struct Row {
    Ref<TextGraphic> label;
    Ref<TextGraphic> value;
  };

  Ref<Button> closeButton;
  std::vector<Row> rows;  // kRowCount of them.
};

// The game's looks for the two screens. Each is built in an empty world, so it brings its own
// canvas and event system, and has the component of its name on its root.
struct HouseAdLooks {
  Template card;
  Template debuggerPanel;
};

}  // namespace smithereens
