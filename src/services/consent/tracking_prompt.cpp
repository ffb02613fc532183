/*
 * Picks the wording for the device's language and asks for the tracking permission with it.
 */
#include "services/consent/tracking_prompt.h"

#include <algorithm>

#include "engine/platform/device/device.h"

namespace smithereens {
namespace {

constexpr char kStandardWording[] =
    "May this game use your advertising identifier to choose the advertisements that you see?";

std::string WordingFor(const std::string& culture, const UTUDLocalizationSettings& settings) {
  if (!settings.UseCustomLocalization) return kStandardWording;
  // Tries the full culture, then its language: "pt-BR" looks for "pt-BR", then "pt". Without a
  // hyphen, substr keeps the whole text, so the same code is tried twice. The first match wins.
  for (const std::string& code : {culture, culture.substr(0, culture.find('-'))}) {
    const auto found = std::ranges::find(settings.Localization, code, &UTUDLocalization::Code);
    if (found != settings.Localization.end()) return found->LocalizedText;
  }
  return kStandardWording;
}

}  // namespace

bool OpenTrackingPrompt(Device& device, const UTUDLocalizationSettings& settings) {
  return device.AskPermission(WordingFor(device.CultureName(), settings));
}

}  // namespace smithereens
