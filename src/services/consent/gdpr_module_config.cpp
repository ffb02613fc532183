/*
 * Loads the consent settings and checks the one value that is later built into a request address.
 * The country list can come from the configuration or be replaced by the built-in one.
 */
#include "services/consent/gdpr_module_config.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/config/config_node.h"

namespace smithereens {

void ProbeUrls::Read(const ConfigNode& node) {
  node.Read("standard", standard);
  node.Read("persian", persian);
  node.Read("chinese", chinese);
}

void GdprModuleConfig::Read(const ConfigNode& node) {
  node.Read("gdprAndroidEnabled", gdprAndroidEnabled);
  node.Read("gdprIosEnabled", gdprIosEnabled);
  node.Read("privacyPolicyUrlAndroid", privacyPolicyUrlAndroid);
  node.Read("termOfUseUrlAndroid", termOfUseUrlAndroid);
  node.Read("privacyPolicyUrlIos", privacyPolicyUrlIos);
  node.Read("termOfUseUrlIos", termOfUseUrlIos);
  node.Read("gdprCounties", gdprCounties);
  node.Read("probeUrls", probeUrls);
  node.Read("geolocationHost", geolocationHost);
  // The host is placed between a scheme and a path, so a slash, space or "@" is refused, while
  // "localhost:8080" passes. An empty host passes too, as all_of is true for no letters.
  const bool isHost = std::ranges::all_of(geolocationHost, [](char letter) {
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
    return std::isalnum(static_cast<unsigned char>(letter)) ||
           std::string_view(".-:[]").find(letter) != std::string_view::npos;
  });
  if (!isHost) node["geolocationHost"].Refuse("must be a host name, with a port if need be");
}

// The country check compares codes exactly, so case matters and order does not.
void GdprModuleConfig::FillCountryCodes() {
  gdprCounties = {"AT", "BE", "BG", "CY", "CH", "CZ", "DE", "DK", "EE", "ES", "FI",
                  "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                  "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};
}

}  // namespace smithereens
