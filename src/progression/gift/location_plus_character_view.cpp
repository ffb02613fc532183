/*
 * Shows the gift's pictures and animates the window around them. Each preview part switches
 * between a character and a location, while the view fades the whole canvas and sends the parts
 * from a common start to their own ends. A fade and the opening animation are separate, so the
 * caller decides when the parts leap.
 */
#include "progression/gift/location_plus_character_view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {
namespace {

constexpr float kJumpPower = 1;

// Seconds.
constexpr float kOpening = 0.75f;
// The secondary part sets off at 0.35 s and lands at 0.85 s, after the main one, which lands at
// 0.75 s. Its growth takes kOpening and so ends at 1.1 s.
constexpr float kSecondaryWait = 0.35f;
constexpr float kSecondaryJump = 0.5f;

}  // namespace

void CharacterPreview::Enable(bool state) {
  characterIcon->Object().SetActive(state);
  background->Object().SetActive(state);
}

void LocationPreview::Enable(bool state) {
  locationIcon->Object().SetActive(state);
  frame->Object().SetActive(state);
}

// The other preview is hidden first, so the part never keeps a picture from an earlier gift beside
// the new one.
void MultiplePreview::SetCharacter(const Sprite& picture) {
  locationPreview->Enable(false);
  characterPreview->Enable(true);
  characterPreview->characterIcon->skin = picture;
}

void MultiplePreview::SetLocation(const Sprite& picture) {
  characterPreview->Enable(false);
  locationPreview->Enable(true);
  locationPreview->locationIcon->skin = picture;
}

void MultiplePreview::Enable(bool state) {
  characterPreview->Enable(state);
  locationPreview->Enable(state);
}

Tween LocationPlusCharacterView::FadeInWindow(float duration) {
  // A fade-out still running would go on against this one and disable the canvas at its end.
  _fade.Kill();
  canvasGroup->alpha = 0;
  canvas->SetEnabled(true);
  return _fade = FadeTo(*canvasGroup, 1, duration);
}

void LocationPlusCharacterView::FadeOutWindow(float duration) {
  _fade.Kill();
  // The canvas stays enabled until the fade is over, or the window would vanish at once.
  _fade = FadeTo(*canvasGroup, 0, duration).OnComplete([this] { canvas->SetEnabled(false); });
}

void LocationPlusCharacterView::ResetAnimatedParts() {
  shine->SetAlpha(0);
  for (SceneObject* part : {&mainPart->Object(), &secondaryPart->Object()}) {
    part->SetPosition(start->Object().Position());
    // An empty scale is zero, so the parts can't be seen until Leap grows them to 1.
    part->SetLocalScale({});
  }
}

void LocationPlusCharacterView::PlayOpenAnimation() {
  ResetAnimatedParts();
  Sequence(*this)
      .Append(Leap(mainPart->Object(), *mainPartEnd, 0, kOpening))
      .Join(Leap(secondaryPart->Object(), *secondaryPartEnd, kSecondaryWait, kSecondaryJump))
      .Join(FadeTo(*shine, 1, kOpening));
}

Sequence LocationPlusCharacterView::Leap(SceneObject& part, const RectTransform& end, float wait,
                                         float duration) {
  // The wait comes first in the inner sequence, so it delays the jump and the growth together.
  return Sequence(*this)
      .Wait(wait)
      .Append(JumpTo(part, end.Object().Position(), kJumpPower, duration))
      .Join(ScaleTo(part, 1, kOpening));
}

}  // namespace smithereens
