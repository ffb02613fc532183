/*
 * Paces frames by sleeping until the time the last one started plus one period.
 */
#include "engine/platform/host/frame_limiter.h"

#include <thread>
#include <utility>

namespace smithereens {

void SleepFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FrameLimiter::FrameLimiter(const Clock& clock, Sleep sleep)
    : _clock(clock), _sleep(std::move(sleep)), _lastFrame(clock.Uptime()) {}

float FrameLimiter::WaitForFrame(int framesPerSecond) {
  const double period = framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
  const double due = _lastFrame + period;
  const double now = _clock.Uptime();
  if (now < due) _sleep(due - now);
  // At 10 frames per second, waking 0.03 s late still counts as on time, but 0.07 s late restarts
  // the grid from now.
  const double start = now - due > period / 2 ? now : due;
  return static_cast<float>(start - std::exchange(_lastFrame, start));
}

}  // namespace smithereens
