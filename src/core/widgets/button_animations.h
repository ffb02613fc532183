#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace smithereens {

class RectTransform;

// Shrinks, swells and settles a rectangle: by default, its own object's.
class SquashAnimation : public Component {
 public:
  void Validate() override;

  Ref<RectTransform> rect;
  float minSize = 0.9f;
  float maxSize = 1.1f;
  float targetSize = 1;

 protected:
  Sequence Squash(float duration) const;
};

// Pulses for as long as it exists.
class BounceButton final : public SquashAnimation {
 public:
  void OnCreate() override { Squash(time).SetLoops(kEndless); }

  float time = 0.5f;  // Seconds for one pulse.
};

// Answers each click with one punch.
class ClickAnimationComponent final : public SquashAnimation, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerData& pointer) override;

 private:
  Tween _clickAnimation;
};

}  // namespace smithereens
