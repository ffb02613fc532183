/*
 * Reads the gift table and extends it by repeating its last gift at a fixed period, so that later
 * lookups need no arithmetic.
 */
#include "progression/promotions/promotion_configs.h"

#include <algorithm>

namespace smithereens {
namespace {

constexpr int kLastGiftDeath = 10'000;  // Some fifty hours of fighting.

}  // namespace

void LocationPlusCharacterPromotionConfig::Read(const ConfigNode& node) {
  int period = 0;
  node.ReadAtLeast("applyPromotionTime", applyPromotionTime, 0);
  node.Read("deathDataMap", deathDataMap);
  node.ReadAtLeast("repeatLastEvery", period, 0);
  if (period == 0 || deathDataMap.empty()) return;

  // The entry is copied, so adding to the map below cannot disturb it. With a last gift at 30 and
  // a period of 25, copies go in at 55, 80, 105 and so on, up to 10,000.
  auto [death, gift] = std::ranges::max(deathDataMap, {}, [](auto& entry) { return entry.first; });
  if (death < 0) node["deathDataMap"].Refuse("has no death to repeat");
  while (death <= kLastGiftDeath - period) deathDataMap[death += period] = gift;
}

}  // namespace smithereens
