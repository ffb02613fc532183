/*
 * Steps a world by hand, moving the clock one frame on before each step, so that time passes only
 * when a test asks.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/world.h"

namespace smithereens {

// A bare world on a virtual clock.
class WorldTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(kFrameTime);
      world.Step();
    }
  }

  // Rounded, since the division may fall just short of a whole number of frames.
  void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameTime))); }

  VirtualClock clock;
  World world{clock};
};

MATCHER_P(IsNear, expected, "") {
  *result_listener << "is " << glm::distance(arg, expected) << " away";
  return glm::distance(arg, expected) < 1e-3f;
}

}  // namespace smithereens
