/*
 * Each command ends by asking the curtain to load the Game scene; the next and skip commands first
 * request an interstitial under their own placement name.
 */
#include "core/flow/level_commands.h"

#include "core/flow/scene_loader.h"
#include "core/flow/scene_transition.h"
#include "services/ads/ads_extended_service.h"

namespace smithereens {

void BaseLevelCommand::Execute() { _transition.LoadScene(kGameScene); }

void BaseLevelCommand::ShowInterstitial(const std::string& placement) {
  _ads.ShowInterstitial(placement);
}

void NextLevelCommand::Execute() {
  ShowInterstitial("next_level");
  BaseLevelCommand::Execute();
}

void SkipLevelCommand::Execute() {
  ShowInterstitial("skip_level");
  BaseLevelCommand::Execute();
}

}  // namespace smithereens
