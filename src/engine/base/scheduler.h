#pragma once

#include <functional>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/task.h"
#include "engine/base/workers.h"

namespace smithereens {

// The waits that tasks can await, and the work they hand to other threads. None of the timed waits
// ends in the frame it began in.
class Scheduler {
 public:
  // Jobs that run at once. The rest wait their turn, so that dropped jobs cannot pile up.
  static constexpr int kWorkerThreads = 3;

  explicit Scheduler(const Clock& clock) : _clock(clock) {}

  // Seconds of frame time.
  Task<> Delay(float seconds);

  // Seconds of the clock, which also runs while the game stands still.
  Task<> WallDelay(double seconds);

  Task<> NextFrame() { return Delay(0); }

  // Tested now, then once a frame.
  Task<> Until(std::function<bool()> condition);

  // Runs the job on a worker thread. Dropping its Work never waits for it.
  template <class T>
  Work<T> Start(std::function<T()> job) {
    return _workers.Start(std::move(job));
  }

  // Whether the work is done; on a clock that stops for work, once it is waited for.
  template <class T>
  bool IsDone(const Work<T>& work) const {
    if (_clock.StopsForWork()) work.Wait();
    return work.IsDone();
  }

  // Until the work is done, looked at as Until looks.
  template <class T>
  Task<> Finished(Work<T> work) {
    return Until([this, work = std::move(work)] { return IsDone(work); });
  }

  // After this frame is drawn.
  Task<> EndOfFrame();

  // The frame loop calls these three, in this order.
  void BeginFrame(float deltaTime);
  void ResumeWaits();
  void EndFrame();

 private:
  struct Wait {
    TaskSource<> source;
    std::function<bool()> isOver;
  };

  Task<> Add(std::function<bool()> isOver);

  const Clock& _clock;
  double _time = 0;
  long _frame = 0;
  std::vector<Wait> _waits;
  std::vector<TaskSource<>> _endOfFrame;
  Workers _workers{kWorkerThreads};
};

}  // namespace smithereens
