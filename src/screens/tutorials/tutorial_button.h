#pragma once

#include "core/widgets/buttons.h"
#include "screens/tutorials/game_window_tutorial.h"

namespace smithereens {

class EndlessBounce;
class ImageGraphic;
class TapAnimation;

// A HUD button's call for attention: it bounces, and a finger taps on it.
class DrawWindowOpenButtonView final : public Component {
 public:
  void RunFingerAttentionAnimation(bool state);
  void RunBounceAnimation(bool state);
  void FadeFinger(float value);

  Ref<ImageGraphic> finger;
  Ref<EndlessBounce> endlessBounce;
  Ref<TapAnimation> tapAnimation;
};

// Base of the HUD buttons whose tutorial is that view's animation.
class TutorialButton : public BaseButton, public IGameWindowTutorial {
 public:
  void ShowTutorial() final;
  void HideTutorial() final;
  bool IsTutorialActive() const { return _tutorialActive; }

  Ref<DrawWindowOpenButtonView> view;

 private:
  void SetTutorialActive(bool active);

  bool _tutorialActive = false;
};

}  // namespace smithereens
