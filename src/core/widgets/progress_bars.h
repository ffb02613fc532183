#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics/graphic.h"

namespace smithereens {

// A progress of 0..1 that a subclass shows.
class BaseProgressBar : public Component {
 public:
  float Progress() const { return progress; }

  void SetProgress(float value) {
    if (value == progress) return;
    progress = Clamp01(value);
    ProgressChange(progress);
  }

  float progress = 0;

 protected:
  virtual void ProgressChange(float percent) = 0;
};

class FillProgressBar : public BaseProgressBar {
 public:
  Ref<ImageGraphic> fillImage;

 protected:
  void ProgressChange(float percent) override { fillImage->fillAmount = percent; }
};

// A bar that keeps no progress of its own.
class BaseBar : public Component {
 public:
  void SetProgress(float progress) { fillImage->fillAmount = Clamp01(progress); }

  Ref<ImageGraphic> fillImage;
};

class ILevelProgressMediator {
 public:
  virtual ~ILevelProgressMediator() = default;

  Event<float> OnUpdateProgress;
};

// A bar that follows a mediator from Initialize to Dispose.
class ProgressBar final : public Component {
 public:
  void Initialize(ILevelProgressMediator& mediator) {
    SetProgressValue(0);
    _updates =
        mediator.OnUpdateProgress.Subscribe([this](float value) { SetProgressValue(value); });
  }

  void SetProgressValue(float value) { fill->fillAmount = value; }
  void Dispose() { _updates.Reset(); }

  Ref<ImageGraphic> fill;

 private:
  Subscription _updates;
};

}  // namespace smithereens
