/*
 * Finds default targets for the button behaviours, and runs the text button whose clicks count
 * only between the end of its fade and the first click.
 */
#include "core/widgets/buttons.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"

namespace smithereens {

void ButtonBehaviour::Validate() {
  if (!button) button = Object().Find<Button>();
}

void NoThanksButton::Validate() {
  if (!label) label = Object().Find<TextGraphic>();
}

void NoThanksButton::OnPointerClick(const PointerData&) {
  if (!_isShowed || _isClicked) return;
  // Set before the event is raised, so a click that arrives while the listeners run is ignored.
  _isClicked = true;
  OnClick();
}

void NoThanksButton::Show(float delay) {
  _labelTween.Kill();
  _labelTween = FadeTo(*label, 1, 0.3f).SetDelay(delay).Link(*this).OnComplete([this] {
    _isShowed = true;
    _isClicked = false;
  });
}

void NoThanksButton::Hide() {
  // A fade still pending would otherwise bring the text back and mark it as shown.
  _labelTween.Kill();
  label->SetAlpha(0);
  _isShowed = false;
}

void NoThanksButton::SetText(std::string_view text) { label->SetText(text); }

}  // namespace smithereens
