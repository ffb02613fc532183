#include "engine/base/scheduler.h"

#include <utility>

namespace smithereens {
namespace {

// Seconds. Without it, rounding would make a wait of a whole number of frames one frame longer.
constexpr double kSlack = 1e-5;

}  // namespace

Task<> Scheduler::Delay(float seconds) {
  return Add([this, due = _time + seconds - kSlack, began = _frame] {
    return _frame > began && _time >= due;
  });
}

Task<> Scheduler::WallDelay(double seconds) {
  return Add([this, due = _clock.Uptime() + seconds - kSlack, began = _frame] {
    return _frame > began && _clock.Uptime() >= due;
  });
}

Task<> Scheduler::Until(std::function<bool()> condition) {
  if (!condition()) return Add(std::move(condition));
  const TaskSource<> over;
  over.Complete();
  return over.GetTask();
}

Task<> Scheduler::EndOfFrame() { return _endOfFrame.emplace_back().GetTask(); }

void Scheduler::BeginFrame(float deltaTime) {
  _time += deltaTime;
  ++_frame;
}

void Scheduler::ResumeWaits() {
  // By index, and only those there now: a resumed task adds waits.
  for (std::size_t i = 0, count = _waits.size(); i < count; ++i) {
    try {
      // A condition may read its waiter's object, so it is not asked once that has gone.
      const bool isWanted = _waits[i].source.IsAwaited() && !_waits[i].source.WaiterLostItsObject();
      if (isWanted && !_waits[i].isOver()) continue;
      TaskSource(_waits[i].source).Complete();
    } catch (...) {
      TaskSource(_waits[i].source).Fail(std::current_exception());
    }
  }
  std::erase_if(_waits, [](const Wait& wait) { return wait.source.IsDone(); });
}

void Scheduler::EndFrame() {
  for (const TaskSource<>& source : std::exchange(_endOfFrame, {})) source.Complete();
}

Task<> Scheduler::Add(std::function<bool()> isOver) {
  _waits.push_back({.isOver = std::move(isOver)});
  return _waits.back().source.GetTask();
}

}  // namespace smithereens
