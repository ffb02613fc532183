#pragma once

#include <memory>
#include <vector>

namespace smithereens {

enum class HapticPresetType {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

// The device's vibration motor. A new haptic takes the place of the one that is playing.
class Haptics {
 public:
  virtual ~Haptics() = default;

  // Nothing is felt before this.
  virtual void Start() = 0;
  virtual void PlayPreset(HapticPresetType preset) = 0;

  // Amplitude and frequency are 0..1; the duration is seconds.
  virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
};

// Rumbles the attached controllers that can; silent where there are none.
class RumbleHaptics final : public Haptics {
 public:
  RumbleHaptics();
  ~RumbleHaptics() override;

  void Start() override;
  void PlayPreset(HapticPresetType preset) override;
  void PlayConstant(float amplitude, float frequency, float duration) override;

 private:
  class Motors;

  std::unique_ptr<Motors> _motors;
};

// Keeps what it is asked to play.
class RecordingHaptics final : public Haptics {
 public:
  struct Constant {
    float amplitude;
    float frequency;
    float duration;
  };

  void Start() override { started = true; }
  void PlayPreset(HapticPresetType preset) override { presets.push_back(preset); }

  void PlayConstant(float amplitude, float frequency, float duration) override {
    constants.push_back({amplitude, frequency, duration});
  }

  bool started = false;
  std::vector<HapticPresetType> presets;
  std::vector<Constant> constants;
};

}  // namespace smithereens
