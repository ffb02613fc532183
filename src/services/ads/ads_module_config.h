#pragma once

#include <string>

namespace smithereens {

class ConfigNode;

// Which advertisements are shown, and how often.
struct AdsModuleConfig {
  void Read(const ConfigNode& node);

  const std::string& InterAdUnit() const { return InterstitialAdUnitId; }
  const std::string& RewardedAdUnit() const { return RewardedAdUnitId; }

  std::string AdapterSdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string IosInterstitialAdUnitId;
  std::string IosRewardedAdUnitId;
  std::string IosBannerAdUnitId;

  int timeBeforeFirstInterstitial = 0;  // Seconds from every start.
  int timeBetweenInterstitials = 0;     // Seconds from an advertisement of either kind.
  int adsStartedLevel = 0;              // The profile's level from which interstitials show.
  bool interstitialModuleEnabled = true;
  bool rewardedModuleEnabled = true;
  bool testMode = false;  // Every request succeeds at once, and nothing is shown.
};

}  // namespace smithereens
