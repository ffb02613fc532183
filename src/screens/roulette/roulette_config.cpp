/*
 * Reads the roulettes' settings from config nodes and refuses values that do not suit the wheel or
 * the spin.
 */
#include "screens/roulette/roulette_config.h"

#include "engine/base/math.h"

namespace smithereens {

namespace {

void ReadShare(const ConfigNode& node, std::string_view key, float& share) {
  node.ReadAtLeast(key, share, 0);
  if (share > 1) node[key].Refuse("must be at most 1");
}

}  // namespace

void RouletteSpinTiming::Read(const ConfigNode& node) {
  // Read first, because it is the lower bound of the next two delays: with a maxSpeedInFrames of
  // 3, a startSpeedInFrames of 2 is too small.
  node.ReadAtLeast("maxSpeedInFrames", maxSpeedInFrames, 1);
  node.ReadAtLeast("startSpeedInFrames", startSpeedInFrames, maxSpeedInFrames);
  node.ReadAtLeast("minSpeedInFrames", minSpeedInFrames, maxSpeedInFrames);
  node.ReadAtLeast("accelerationDurationInFrames", accelerationDurationInFrames, 0);
  node.ReadAtLeast("accelerationInFrames", accelerationInFrames, 0);
  node.ReadAtLeast("maxSpeedDurationInFrames", maxSpeedDurationInFrames, 0);
  node.ReadAtLeast("decelerationInFrames", decelerationInFrames, 0);
}

int RouletteConfig::SectorsFor(float fillPercent, int sectorCount) {
  // The fraction is dropped: a share of 0.5 on 8 sectors gives 0.5 * 7 = 3.5, so 3, and a full
  // share gives 7.
  return static_cast<int>(Clamp01(fillPercent) * static_cast<float>(sectorCount - 1));
}

void RouletteConfig::Read(const ConfigNode& node) {
  ReadShare(node, "moneyFillPercent", moneyFillPercent);
  ReadShare(node, "itemsFillPercent", itemsFillPercent);
  // Compares whole sectors, not shares: 0.6 and 0.6 give 4 + 4 = 8 and fit, while 1 and 0.3 give 7
  // + 2 = 9 and are refused.
  if (SectorsFor(moneyFillPercent) + SectorsFor(itemsFillPercent) > kSectorCount) {
    node["itemsFillPercent"].Refuse(
        fmt::format("with moneyFillPercent it asks for more than {} sectors", kSectorCount));
  }
  node.ReadAtLeast("spinCountForReward", spinCountForReward, 0);
  node.Read("availableWeapons", availableWeapons);
  node.Read("availableCharacters", availableCharacters);
  node.Read("availableLocations", availableLocations);
  node.Read("spin", spin);
}

void FreeRouletteConfig::Read(const ConfigNode& node) {
  // This Read hides the base one, so the shared settings have to be read by an explicit call.
  RouletteConfig::Read(node);
  node.ReadAtLeast("cooldown", cooldown, 0);
}

}  // namespace smithereens
