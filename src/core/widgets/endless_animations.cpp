/*
 * Runs endless loops that begin with a wait and take their motion from BuildCycle, with calls to
 * start, stop and restart them.
 */
#include "core/widgets/endless_animations.h"

#include "engine/tween/tweens.h"

namespace smithereens {

void EndlessAnimation::Run() {
  if (_sequence.IsActive()) return;
  _sequence = Sequence(*this).Wait(period);
  BuildCycle(_sequence);
  _sequence.SetLoops(kEndless).Link(*target);
}

void EndlessAnimation::Stop(bool waitComplete) {
  if (waitComplete) _sequence.Complete();
  _sequence.Kill();
}

// Run does nothing while a sequence is active, so the old one has to be killed first.
void EndlessAnimation::Restart() {
  Stop(false);
  Run();
}

// The zero-length scaling ends each punch at exactly 1, so no remainder carries into the next
// loop.
void EndlessBounce::BuildCycle(const Sequence& cycle) {
  cycle
      .Append(PunchScale(*target, Vec3(maxValue), maxValueDuration, vibroCount, 1).SetEase(maxEase))
      .Append(ScaleTo(*target, 1, 0));
}

// The markers' local positions are used as the target's own, so the three line up when they share
// a parent. Each way takes stepDuration, which makes a loop period + 2 * stepDuration long.
void EndlessTopDown::BuildCycle(const Sequence& cycle) {
  cycle.Append(LocalMoveTo(*target, topPosition->LocalPosition(), stepDuration))
      .Append(LocalMoveTo(*target, downPosition->LocalPosition(), stepDuration));
}

}  // namespace smithereens
