#pragma once

#include <string>
#include <vector>

namespace smithereens {

// One language's wording of the reason for wanting the advertising identifier.
struct UTUDLocalization {
  std::string Code;
  std::string LocalizedText;
};

// The texts of the permission prompt, for a platform whose system shows one.
struct UTUDLocalizationSettings {
  bool UseCustomLocalization = false;
  std::vector<UTUDLocalization> Localization;
};

}  // namespace smithereens
