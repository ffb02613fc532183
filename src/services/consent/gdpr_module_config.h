#pragma once

#include <string>
#include <vector>

namespace smithereens {

class ConfigNode;

// Where the connectivity probe goes, by the device's language. An empty address counts as offline.
struct ProbeUrls {
  void Read(const ConfigNode& node);

  std::string standard;
  std::string persian;
  std::string chinese;
};

// Who is asked for consent, and the documents that they are shown.
struct GdprModuleConfig {
  void Read(const ConfigNode& node);

  bool GdprEnabled() const { return gdprAndroidEnabled; }
  const std::string& PrivacyPolicyUrs() const { return privacyPolicyUrlAndroid; }
  const std::string& TermOfUseUrl() const { return termOfUseUrlAndroid; }

  // Replaces the list with the European Economic Area, Switzerland and the United Kingdom.
  void FillCountryCodes();

  bool gdprAndroidEnabled = true;
  bool gdprIosEnabled = true;

  // A link without a scheme is a document among the assets.
  std::string privacyPolicyUrlAndroid;
  std::string termOfUseUrlAndroid;
  std::string privacyPolicyUrlIos;
  std::string termOfUseUrlIos;

  std::vector<std::string> gdprCounties;  // Two capital letters each.
  ProbeUrls probeUrls;
  std::string geolocationHost;  // With a port if need be; empty counts as no.
};

}  // namespace smithereens
