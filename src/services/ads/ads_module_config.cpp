/*
 * Fills the advertising settings from a configuration node, each under its own key.
 */
#include "services/ads/ads_module_config.h"

#include "core/config/config_node.h"

namespace smithereens {

void AdsModuleConfig::Read(const ConfigNode& node) {
  node.Read("AdapterSdkKey", AdapterSdkKey);
  node.Read("InterstitialAdUnitId", InterstitialAdUnitId);
  node.Read("RewardedAdUnitId", RewardedAdUnitId);
  node.Read("BannerAdUnitId", BannerAdUnitId);
  node.Read("IosInterstitialAdUnitId", IosInterstitialAdUnitId);
  node.Read("IosRewardedAdUnitId", IosRewardedAdUnitId);
  node.Read("IosBannerAdUnitId", IosBannerAdUnitId);
  // Both waits are bounded below by 0. They are added to the current time, so 0 allows an
  // interstitial at once.
  node.ReadAtLeast("timeBeforeFirstInterstitial", timeBeforeFirstInterstitial, 0);
  node.ReadAtLeast("timeBetweenInterstitials", timeBetweenInterstitials, 0);
  // Compared with >=, so a value of 5 refuses level 4 and admits level 5.
  node.Read("adsStartedLevel", adsStartedLevel);
  node.Read("interstitialModuleEnabled", interstitialModuleEnabled);
  node.Read("rewardedModuleEnabled", rewardedModuleEnabled);
  node.Read("testMode", testMode);
}

}  // namespace smithereens
