/*
 * Animates the knock-out window and switches its buttons on and off. Show hides both groups, then
 * plays one sequence that brings in the background, the effect, the stamp and finally the buttons.
 * Hide cuts that sequence short wherever it is and fades everything out.
 */
#include "progression/knock_out/ko_window_view.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"

namespace smithereens {
namespace {

// Seconds.
constexpr float kPause = 1.5f;
constexpr float kFade = 0.25f;
constexpr float kStampStep = 0.125f;

}  // namespace

void KOX2Button::SetShown(bool shown) {
  // The object stays in place and is only made transparent and deaf to clicks.
  group->alpha = shown ? 1 : 0;
  group->interactable = shown;
}

void KOWindowView::SetRewards(int single, int doubled) {
  reward->SetText(std::to_string(single));
  x2Text->SetText(std::to_string(doubled));
}

Tween KOWindowView::Show() {
  SceneObject& stamp = ko->Object();
  SetInteractable(false);
  windowGroup->alpha = elementsGroup->alpha = 0;
  stamp.SetLocalScale({});
  // The steps take 1.5 + 0.25 + 3 × 0.125 + 0.25 = 2.375 seconds. The stamp overshoots to 1.2,
  // dips to 0.9 and settles at 1.
  _showing = Sequence(*this)
                 .Wait(kPause)
                 .Append(FadeTo(*windowGroup, 1, kFade))
                 .Call([this] { koFx->Play(); })
                 .Append(ScaleTo(stamp, 1.2f, kStampStep))
                 .Append(ScaleTo(stamp, 0.9f, kStampStep))
                 .Append(ScaleTo(stamp, 1, kStampStep))
                 .Append(FadeTo(*elementsGroup, 1, kFade))
                 .Call([this] { SetInteractable(true); });
  return _showing;
}

void KOWindowView::Hide() {
  // Must come before the fade, or the old sequence could go on raising the same alphas and switch
  // the buttons back on.
  _showing.Kill();
  koFx->Stop();
  Sequence(*this).Append(FadeTo(*windowGroup, 0, kFade)).Join(FadeTo(*elementsGroup, 0, kFade));
}

void KOWindowView::SetInteractable(bool interactable) {
  windowGroup->interactable = elementsGroup->interactable = interactable;
}

}  // namespace smithereens
