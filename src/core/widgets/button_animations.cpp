/*
 * Builds the three-step squash that the button animations share, and plays it on a click.
 */
#include "core/widgets/button_animations.h"

#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

void SquashAnimation::Validate() {
  if (!rect) rect = Object().Find<RectTransform>();
}

// Each size gets a third of the time: a click's 0.3 seconds give 0.1 each to 0.9, 1.1 and 1 by
// default.
Sequence SquashAnimation::Squash(float duration) const {
  Sequence sequence(*this);
  for (const float size : {minSize, maxSize, targetSize}) {
    sequence.Append(ScaleTo(rect->Object(), size, duration / 3));
  }
  return sequence;
}

void ClickAnimationComponent::OnPointerClick(const PointerData&) {
  if (!rect) return LogWarning("Not found RectTransform on : {}", Object().Name());
  // Without this, quick clicks would leave two sequences driving the same scale.
  _clickAnimation.Kill();
  _clickAnimation = Squash(0.3f);
}

}  // namespace smithereens
