#pragma once

namespace smithereens {

enum class HapticPresetType;

// Plays haptics while the player has vibration on, and remembers that choice.
class IVibrationController {
 public:
  virtual ~IVibrationController() = default;

  virtual void Haptic(HapticPresetType type) = 0;
  virtual void SetVibrationState(bool state) = 0;
  virtual bool IsVibrationEnabled() const = 0;

  // Amplitude and frequency are 0..1; the duration is seconds.
  virtual void ContinuousHaptic(float amplitude, float frequency, float duration) = 0;
};

}  // namespace smithereens
