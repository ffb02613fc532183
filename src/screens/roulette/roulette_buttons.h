#pragma once

#include "core/widgets/buttons.h"
#include "engine/ui/layout/canvas.h"

namespace smithereens {

// A button that is there, for the eye and the pointer, only while this component is enabled.
class RouletteButton : public BaseManagedButton {
 public:
  void OnEnable() final { SetShown(true); }
  void OnDisable() final { SetShown(false); }

  Ref<CanvasGroup> group;

 private:
  void SetShown(bool shown) {
    group->alpha = shown ? 1 : 0;
    group->blocksRaycasts = shown;
    SetInteractable(shown);
  }
};

class SpinRouletteButton final : public RouletteButton {};
class GetRouletteButton final : public RouletteButton {};
class CloseRouletteButton final : public RouletteButton {};

}  // namespace smithereens
