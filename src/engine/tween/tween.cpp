/*
 * Builds and steers timelines through weak handles. The world's TimelinePlayer creates and holds
 * the timeline, and setters and controls reach it through Edit, which changes nothing once it is
 * gone. A sequence uses its own timeline's duration as a cursor and stores each step with the
 * start time worked out when it is added, so a child's delay and loops must be set before that.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "engine/tween/timeline.h"

namespace smithereens {

template <class Change>
Tween Tween::Edit(Change change) const {
  Tween self = *this;  // The change may run callbacks that overwrite this very handle.
  // The locked pointer keeps the timeline alive until the change returns, whatever its callbacks
  // do.
  if (const auto timeline = _timeline.lock()) change(*timeline);
  return self;
}

Tween::Tween(World& world, const Tracked& owner, float duration, std::function<void()> begin,
             std::function<void(float)> apply) {
  const auto timeline = world.System<TimelinePlayer>().Create(owner);
  timeline->duration = std::max(0.f, duration);
  timeline->begin = std::move(begin);
  timeline->apply = std::move(apply);
  _timeline = timeline;
}

Tween Tween::SetEase(Ease ease) const {
  return Edit([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Edit([&](Timeline& timeline) { timeline.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Edit([&](Timeline& timeline) {
    // kEndless is negative, so it must be tested before the clamp, which turns 0 into a single
    // cycle.
    timeline.loops = count == kEndless ? kEndless : std::max(1, count);
    timeline.loopType = type;
  });
}

Tween Tween::InPhysicsSteps() const {
  return Edit([](Timeline& timeline) { timeline.inPhysicsSteps = true; });
}

Tween Tween::Link(const Tracked& other) const {
  return Edit([&](Timeline& timeline) { timeline.owners.push_back(other.GetLifetime()); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return Edit([&](Timeline& timeline) { timeline.onStart = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Edit([&](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const auto timeline = _timeline.lock();
  return timeline && timeline->IsActive();
}

void Tween::Complete() const {
  Edit([](Timeline& timeline) {
    timeline.Complete();
    // Complete resumes none of this timeline's own waiters; End does.
    timeline.End();
  });
}

void Tween::Kill() const {
  Edit([](Timeline& timeline) { timeline.End(); });
}

Task<> Tween::Finished() const {
  const TaskSource<> source;
  // An empty or ended handle has nothing left that would resume a waiter, so its task is done at
  // once.
  IsActive() ? _timeline.lock()->waiters.push_back(source) : source.Complete();
  return source.GetTask();
}

Sequence::Sequence(World& world, const Tracked& owner) : Tween(world, owner, 0, {}, {}) {}

Sequence Sequence::Append(const Tween& tween) const { return Add(tween, true); }

Sequence Sequence::Join(const Tween& tween) const { return Add(tween, false); }

Sequence Sequence::Wait(float seconds) const {
  Edit([&](Timeline& timeline) {
    // A Join after this starts with the wait: at duration 2, Wait(1) puts the next Join at 2 and
    // the next Append at 3.
    timeline.lastAppended = timeline.duration;
    timeline.duration += std::max(0.f, seconds);
  });
  return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
  Edit([&](Timeline& timeline) {
    // With no duration and no owners, the step completes the first time it is played. It leaves
    // the cursor where it was.
    auto step = std::make_shared<Timeline>();
    step->onComplete = std::move(callback);
    timeline.lastAppended = timeline.duration;
    timeline.steps.push_back({timeline.duration, std::move(step)});
  });
  return *this;
}

Sequence Sequence::Add(const Tween& tween, bool afterTheRest) const {
  const auto step = tween._timeline.lock();
  if (!step) return *this;
  if (step->loops == kEndless) throw Error("An endless tween cannot be part of a sequence");
  Edit([&](Timeline& timeline) {
    if (afterTheRest) timeline.lastAppended = timeline.duration;
    // The player now stops advancing the tween and drops its pointer; the step's shared pointer
    // keeps it alive.
    step->nested = true;
    timeline.steps.push_back({timeline.lastAppended, step});
    // A joined step may end before the rest: in a sequence of 3 seconds last appended at 1,
    // joining 1.5 seconds leaves 3, joining 4 makes it 5.
    timeline.duration = std::max(timeline.duration, timeline.lastAppended + step->Length());
  });
  return *this;
}

}  // namespace smithereens
