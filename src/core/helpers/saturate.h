#pragma once

#include <algorithm>
#include <limits>

namespace smithereens {

// The nearest count between 0 and the largest int, without its fraction. Not-a-number gives 0.
constexpr int SaturatedCount(double value) {
  constexpr double kLargest = std::numeric_limits<int>::max();
  return value > 0 ? static_cast<int>(std::min(value, kLargest)) : 0;
}

constexpr int SaturatedSum(int count, int change) {
  return SaturatedCount(static_cast<double>(count) + change);
}

// For a saved counter, which a file may have left at any value.
constexpr void CountUp(int& counter) { counter = SaturatedSum(counter, 1); }

}  // namespace smithereens
