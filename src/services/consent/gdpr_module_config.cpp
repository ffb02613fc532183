#include "services/consent/gdpr_module_config.h"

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
  node.Read("geolocationUrl", geolocationUrl);
}

void GdprModuleConfig::FillCountryCodes() {
  gdprCounties = {"AT", "BE", "BG", "CY", "CH", "CZ", "DE", "DK", "EE", "ES", "FI",
                  "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                  "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};
}

}  // namespace smithereens
