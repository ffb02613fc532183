#pragma once

#include "core/widgets/buttons.h"

namespace smithereens {

class CanvasGroup;
class ImageGraphic;
class ParticleSystem;

// The doubling button, which is there only while this component is enabled.
class KOX2Button final : public BaseManagedButton {
 public:
  void OnEnable() override { SetShown(true); }
  void OnDisable() override { SetShown(false); }

  Ref<CanvasGroup> group;

 private:
  void SetShown(bool shown);
};

class KOWindowView final : public Component {
 public:
  void SetRewards(int single, int doubled);

  // Lets the fall be seen, then stamps. The buttons work once it has completed.
  Tween Show();
  void Hide();

  Ref<TextGraphic> reward;
  Ref<TextGraphic> x2Text;
  Ref<ParticleSystem> koFx;
  Ref<CanvasGroup> windowGroup;    // The background.
  Ref<CanvasGroup> elementsGroup;  // The buttons and texts.
  Ref<ImageGraphic> ko;            // The stamp.

 private:
  void SetInteractable(bool interactable);

  Sequence _showing;
};

}  // namespace smithereens
