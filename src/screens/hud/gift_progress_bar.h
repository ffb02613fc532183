#pragma once

#include "engine/scene/component.h"

namespace smithereens {

class CanvasGroup;
class ImageGraphic;
class IPuppetDeathListener;
class IUnlockListener;
struct LocationPlusCharacterPromotionConfig;

class LocationPlusCharacterProgressBarView final : public Component {
 public:
  void SetProgress(float progress);
  void Fade(float value);
  void Fade(float value, float duration);

  Ref<CanvasGroup> group;
  Ref<ImageGraphic> progressFill;
  float maxWidth = 306;
};

// Fills death by death towards the next gift. It destroys its object once every location and
// character is owned.
class LocationPlusCharacterProgressBar final : public Component {
 public:
  void Construct(IPuppetDeathListener& deathListener, IUnlockListener& unlockListener,
                 LocationPlusCharacterPromotionConfig& promotionConfig);
  void Start() override;

  Ref<LocationPlusCharacterProgressBarView> view;

 private:
  void Refresh();

  IPuppetDeathListener* _deathListener = nullptr;
  IUnlockListener* _unlockListener = nullptr;
  const LocationPlusCharacterPromotionConfig* _promotionConfig = nullptr;
};

}  // namespace smithereens
