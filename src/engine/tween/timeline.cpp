#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

// Seconds. Without it, rounding would end a tween of a whole number of frames one frame late.
constexpr double kSlack = 1e-5;

// From a copy, since a callback may replace itself.
void Fire(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace

double Timeline::Length() const {
  return loops == kEndless ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

bool Timeline::IsActive() const {
  const auto lives = [](Lifetime owner) { return static_cast<bool>(owner); };
  return !_completed && !_killed && std::ranges::all_of(owners, lives);
}

void Timeline::PlayTo(double time) {
  elapsed = time;
  if (!IsActive() || time + kSlack < delay) return;
  if (!_started) Start();

  time -= delay;
  while (IsActive() && time + kSlack >= duration * static_cast<double>(_cycle + 1)) {
    PlayCycleTo(duration);
    if (!IsActive()) return;
    if (_cycle + 1 == loops) {
      _completed = true;
      Fire(onComplete);
      return;
    }
    NextCycle();
    if (duration < kSlack && loops == kEndless) return;  // One cycle an update, or it would hang.
  }
  if (IsActive()) PlayCycleTo(std::max(0.0, time - duration * static_cast<double>(_cycle)));
}

void Timeline::Complete() {
  if (loops == kEndless) loops = static_cast<int>(_cycle) + 1;
  PlayTo(Length());
}

void Timeline::End() {
  _killed = true;
  // By index: a waiter may add steps.
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i].timeline->End();
  ResumeWaiters();
}

void Timeline::ResumeWaiters() {
  for (const TaskSource<>& waiter : std::exchange(waiters, {})) waiter.Complete();
}

void Timeline::Start() {
  _started = true;
  Fire(onStart);
  if (IsActive()) Fire(std::exchange(begin, nullptr));
}

void Timeline::PlayCycleTo(double time) {
  if (RunsBackwards(_cycle)) return RewindCycleTo(duration - time);
  if (apply) apply(time >= duration ? 1 : Eased(ease, static_cast<float>(time / duration)));
  for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
    if (time + kSlack < steps[i].start) continue;
    Timeline& step = *steps[i].timeline;
    step.PlayTo(time - steps[i].start);
    if (!step.IsActive()) step.ResumeWaiters();
  }
}

void Timeline::NextCycle() {
  if (RunsBackwards(++_cycle)) return;
  if (duration > 0) RewindCycleTo(0);
  for (const Step& step : steps) step.timeline->Reset();
}

void Timeline::Reset() {
  _cycle = 0;
  _started = _completed = false;
  for (const Step& step : steps) step.timeline->Reset();
}

// Shows an earlier moment again. Nothing fires, and what never began or has lost its owner is left.
void Timeline::RewindTo(double time) {
  if (!_started || _killed || std::ranges::any_of(owners, std::logical_not())) return;
  time = std::max(0.0, time - delay);
  const long last = loops == kEndless ? _cycle : loops - 1;
  const long cycle = duration > 0 ? std::min(static_cast<long>(time / duration), last) : 0;
  const double within = time - duration * static_cast<double>(cycle);
  RewindCycleTo(RunsBackwards(cycle) ? duration - within : within);
}

// Last step first, so that the earliest writer of a value wins.
void Timeline::RewindCycleTo(double time) {
  if (apply) apply(duration > 0 ? Eased(ease, static_cast<float>(time / duration)) : 0);
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (time <= step->start + step->timeline->Length())
      step->timeline->RewindTo(time - step->start);
  }
}

TimelinePlayer::TimelinePlayer(World& world) {
  Listen(world.On(Phase::FixedTweens), [this] { Advance(kFixedStep, true); });
  Listen(world.On(Phase::Tweens), [this, &world] { Advance(world.DeltaTime(), false); });
}

std::shared_ptr<Timeline> TimelinePlayer::Create(const Tracked& owner) {
  const auto& timeline = _timelines.emplace_back(std::make_shared<Timeline>());
  timeline->owners.push_back(owner.GetLifetime());
  return timeline;
}

void TimelinePlayer::Advance(float seconds, bool physicsStep) {
  // By index, and only those there now: callbacks make more.
  for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
    Timeline& timeline = *_timelines[i];
    if (timeline.nested || timeline.inPhysicsSteps != physicsStep) continue;
    try {
      timeline.PlayTo(timeline.elapsed + seconds);
    } catch (const std::bad_alloc&) {
      throw;  // As LoggingErrors does: out of memory ends the game.
    } catch (const std::exception& error) {
      Log(LogLevel::Error, error.what());
      timeline.End();
    }
    if (!timeline.IsActive()) timeline.End();
  }
  std::erase_if(_timelines, [](const auto& timeline) {
    return timeline->nested || (!timeline->IsActive() && timeline->waiters.empty());
  });
}

}  // namespace smithereens
