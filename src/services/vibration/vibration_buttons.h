/*
 * Declares the buttons that drive vibration. The toggle is handed its controller through
 * Initialize, while the samples receive theirs through Construct. The samples share their click
 * handling in a base class, and a derived class supplies only what to play.
 */
#pragma once

#include "engine/scene/component.h"
#include "services/vibration/vibration_controller.h"

namespace smithereens {

class Button;

// Switches vibration on and off. Switching it on is felt.
class VibrationButton final : public Component {
 public:
  void OnCreate() override;
  void Initialize(IVibrationController& controller);
  void DeInitialize() { _click.Reset(); }

  Ref<Button> button;
  Ref<SceneObject> enabledObject;
  Ref<SceneObject> disabledObject;

 private:
  void Toggle();
  void ShowState();

  // Null until Initialize. Toggle ignores clicks until then, but ShowState needs it set.
  IVibrationController* _controller = nullptr;
  Subscription _click;
};

// Plays a haptic when its button is clicked, for trying one out.
class HapticSample : public Component {
 public:
  HapticSample() { InjectThrough<HapticSample>(); }

  void Construct(IVibrationController& controller) { _controller = &controller; }
  void OnCreate() override;

  Ref<Button> button;

 private:
  virtual void Play(IVibrationController& controller) const = 0;

  // Dereferenced on a click without a check, so Construct has to run before the first one.
  IVibrationController* _controller = nullptr;
};

class PresetHapticSample final : public HapticSample {
 public:
  HapticPresetType preset = HapticPresetType::Selection;

 private:
  void Play(IVibrationController& controller) const override { controller.Haptic(preset); }
};

class ContinuousHapticSample final : public HapticSample {
  void Play(IVibrationController& controller) const override;
};

}  // namespace smithereens
