/*
 * Declares the vibration interface, its implementation and the settings it reads. The
 * implementation holds the player's choice twice: in a field that answers queries and gates
 * playback, and in the preferences, from which the next run loads it. Initialize should come
 * before the first haptic, because the field starts out false and requests are skipped while it
 * is.
 */
#pragma once

#include <string_view>

#include "engine/inject/steps.h"
#include "engine/platform/device/haptics.h"

namespace smithereens {

class ConfigNode;
class Preferences;

struct VibrationControllerSettings {
  void Read(const ConfigNode& node);

  bool EnabledOnDefault() const { return enabledOnDefault; }
  bool Logging() const { return logging; }

  // Used only while the preferences hold no choice yet.
  bool enabledOnDefault = true;
  bool logging = false;
};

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

class HapticVibrationController final : public IVibrationController, public IInitializable {
 public:
  HapticVibrationController(const VibrationControllerSettings& settings, Haptics& haptics,
                            Preferences& preferences)
      : _settings(settings), _haptics(haptics), _preferences(preferences) {}

  void Initialize() override;
  void Haptic(HapticPresetType type) override;
  void SetVibrationState(bool state) override;
  bool IsVibrationEnabled() const override { return _vibrationEnabled; }
  void ContinuousHaptic(float amplitude, float frequency, float duration) override;

 private:
  void Trace(std::string_view what, std::string_view detail) const;

  // Held by reference, so the settings must outlive the controller, and a change to the logging
  // flag applies from the next message.
  const VibrationControllerSettings& _settings;
  Haptics& _haptics;
  Preferences& _preferences;
  bool _vibrationEnabled = false;
};

}  // namespace smithereens
