/*
 * Runs a button's bounce and tapping finger as one tutorial state, and tells listeners when that
 * state changes. Requests for the state it is already in end early, without animation or event.
 */
#include "screens/tutorials/tutorial_button.h"

#include "core/widgets/cycling_animations.h"
#include "core/widgets/endless_animations.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"

namespace smithereens {
namespace {

constexpr float kFingerFade = 0.35f;  // Seconds.

}  // namespace

void DrawWindowOpenButtonView::RunFingerAttentionAnimation(bool state) {
  FadeFinger(state ? 1 : 0);
  state ? tapAnimation->StartAnimation() : tapAnimation->StopAnimation();
}

void DrawWindowOpenButtonView::RunBounceAnimation(bool state) {
  state ? endlessBounce->Run() : endlessBounce->Stop(true);
}

void DrawWindowOpenButtonView::FadeFinger(float value) {
  FadeTo(*finger, value, kFingerFade).Link(*this);
}

void TutorialButton::ShowTutorial() {
  if (_tutorialActive) return;
  // The state changes before the event goes out. A listener that answers by calling ShowTutorial()
  // again then meets the guard above, instead of raising the event without end.
  SetTutorialActive(true);
  TryStartTutorial(*this);
}

void TutorialButton::HideTutorial() {
  if (!_tutorialActive) return;
  SetTutorialActive(false);
  OnHideTutorial(*this);
}

void TutorialButton::SetTutorialActive(bool active) {
  _tutorialActive = active;
  view->RunBounceAnimation(active);
  view->RunFingerAttentionAnimation(active);
}

}  // namespace smithereens
