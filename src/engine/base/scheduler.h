#pragma once

#include <functional>
#include <future>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/task.h"

namespace smithereens {

// The waits that tasks can await. None of the timed ones ends in the frame it began in.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : _clock(clock) {}

  // Seconds of frame time.
  Task<> Delay(float seconds);

  // Seconds of the clock, which also runs while the game stands still.
  Task<> WallDelay(double seconds);

  Task<> NextFrame() { return Delay(0); }

  // Tested now, then once a frame.
  Task<> Until(std::function<bool()> condition);

  // Until work on another thread is done, looked at as Until looks; or, on a clock that stops for
  // work, waited for at once.
  template <class T>
  Task<> Finished(std::shared_future<T> work) {
    return Until([this, work = std::move(work)] {
      if (_clock.StopsForWork()) work.wait();
      return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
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
};

}  // namespace smithereens
