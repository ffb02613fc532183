/*
 * Keeps track of the current stop and finds its neighbours on a road that closes into a loop.
 */
#include "puppet/commands/road.h"

#include <algorithm>

namespace smithereens {

void PointsManager::Initialize(std::vector<Ref<PointProvider>> roadMap) {
  availablePoints = std::move(roadMap);
  _currentProvider = availablePoints.empty() ? nullptr : availablePoints.front();
}

void PointsManager::SetCurrentPoint(PointProvider& provider) {
  const Ref<PointProvider> stop = provider;
  if (std::ranges::find(availablePoints, stop) != availablePoints.end()) _currentProvider = stop;
}

Ref<PointProvider> PointsManager::Neighbour(int step) const {
  if (availablePoints.empty()) return nullptr;
  const auto current = std::ranges::find(availablePoints, _currentProvider);
  if (current == availablePoints.end()) {
    return step > 0 ? availablePoints.front() : availablePoints.back();
  }
  const auto count = std::ssize(availablePoints);
  // Without adding count the remainder could be negative: of four stops, the one before index 0 is
  // (0 - 1 + 4) % 4 = 3.
  return availablePoints[(current - availablePoints.begin() + step + count) % count];
}

}  // namespace smithereens
