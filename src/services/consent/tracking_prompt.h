#pragma once

#include <string>
#include <vector>

namespace smithereens {

class Device;

// One language's wording of the reason for wanting the advertising identifier.
struct UTUDLocalization {
  std::string Code;  // A language, "de", or a language and its region, "de-CH".
  std::string LocalizedText;
};

// The texts of the permission prompt, for a platform whose system shows one.
struct UTUDLocalizationSettings {
  bool UseCustomLocalization = false;
  std::vector<UTUDLocalization> Localization;
};

// Asks whether the advertising identifier may be used, in the wording that best fits the device's
// language. True if it may.
bool OpenTrackingPrompt(Device& device, const UTUDLocalizationSettings& settings);

}  // namespace smithereens
