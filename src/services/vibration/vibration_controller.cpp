/*
 * Lets haptics through only while the vibration setting is on, and keeps that setting in the
 * preferences. Initialize starts the haptics and loads the setting, after which a cached flag
 * decides whether a request is played or merely traced.
 */
#include "services/vibration/vibration_controller.h"

#include "core/config/config_node.h"
#include "core/helpers/enum_utility.h"
#include "engine/base/log.h"
#include "engine/platform/storage/preferences.h"

namespace smithereens {
namespace {

constexpr char kPreferenceKey[] = "vibration_key";

const char* NameOf(bool state) { return state ? "True" : "False"; }

}  // namespace

void VibrationControllerSettings::Read(const ConfigNode& node) {
  node.Read("enabledOnDefault", enabledOnDefault);
  node.Read("logging", logging);
}

void HapticVibrationController::Initialize() {
  _haptics.Start();
  if (!_preferences.HasKey(kPreferenceKey)) {
    // Storing the default makes it the player's setting, so a different default in a later config
    // does not affect a player who already has a value.
    _preferences.SetInt(kPreferenceKey, _settings.EnabledOnDefault() ? 1 : 0);
  }
  _vibrationEnabled = _preferences.GetInt(kPreferenceKey) > 0;
  Trace("initialized, enabled:", NameOf(_vibrationEnabled));
}

void HapticVibrationController::SetVibrationState(bool state) {
  _vibrationEnabled = state;
  // Stored together with the flag, so that the next Initialize loads the same choice.
  _preferences.SetInt(kPreferenceKey, state ? 1 : 0);
  Trace("enabled:", NameOf(state));
}

void HapticVibrationController::Haptic(HapticPresetType type) {
  if (!_vibrationEnabled)
    return Trace("vibration is disabled, skipping", EnumUtility::GetName(type));
  _haptics.PlayPreset(type);
}

void HapticVibrationController::ContinuousHaptic(float amplitude, float frequency, float duration) {
  if (!_vibrationEnabled) return Trace("vibration is disabled, skipping", "a constant haptic");
  _haptics.PlayConstant(amplitude, frequency, duration);
}

void HapticVibrationController::Trace(std::string_view what, std::string_view detail) const {
  if (_settings.Logging()) LogInfo("HapticVibrationController: {} {}", what, detail);
}

}  // namespace smithereens
