#pragma once

#include <functional>

#include "engine/base/clock.h"

namespace smithereens {

void SleepFor(double seconds);

// Starts frames on an even grid of time, so that late wake-ups do not add up to a lower rate.
class FrameLimiter {
 public:
  using Sleep = std::function<void(double seconds)>;

  FrameLimiter(const Clock& clock, Sleep sleep);

  // Sleeps until the next frame is due, and returns the seconds since the last. A rate of 0 never
  // sleeps. Time lost to a slow frame is not made up with a burst of quick ones.
  float WaitForFrame(int framesPerSecond);

  // Forgets the time since the last frame, as after a pause.
  void Restart() { _lastFrame = _clock.Uptime(); }

 private:
  const Clock& _clock;
  Sleep _sleep;
  double _lastFrame;
};

}  // namespace smithereens
