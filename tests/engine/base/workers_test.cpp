#include "engine/base/workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <latch>

#include "engine/base/error.h"

namespace smithereens {
namespace {

using namespace std::chrono_literals;

// On one thread, so that a job has its turn only once every job before it has had its own.
TEST(WorkersTest, WorkThatIsDroppedIsNeverWaitedForAndIsSkippedIfItHasNotStarted) {
  Workers workers(1);
  std::latch started(1);
  std::promise<void> release;
  std::atomic<bool> wasReleased = false;
  std::atomic<int> skippedRuns = 0;
  {
    const Work<int> held = workers.Start<int>([&, released = release.get_future().share()] {
      started.count_down();
      // A drop that waited for the job would find it still here, until it gave up.
      wasReleased = released.wait_for(60s) == std::future_status::ready;
      return 1;
    });
    started.wait();
  }
  workers.Start<int>([&] { return ++skippedRuns; });
  release.set_value();  // Only once both drops have returned.

  const Work<int> failing = workers.Start<int>([]() -> int { throw Error("broken"); });
  EXPECT_THAT([&] { failing.Result(); }, testing::ThrowsMessage<Error>("broken"));
  EXPECT_TRUE(wasReleased);
  EXPECT_EQ(skippedRuns, 0);
}

// A job that reads a share which stopped answering may never end, and the game ends all the same.
TEST(WorkersTest, WorkersThatGoLeaveAStartedJobToEndByItself) {
  std::latch started(1);
  std::promise<void> release;
  std::optional<Work<bool>> wasReleased;
  {
    Workers workers(1);
    wasReleased = workers.Start<bool>([&, released = release.get_future().share()] {
      started.count_down();
      // Workers that waited for the job would still be here, until it gave up.
      return released.wait_for(60s) == std::future_status::ready;
    });
    started.wait();
  }
  release.set_value();  // Only once the workers have gone.
  EXPECT_TRUE(wasReleased->Result());
}

}  // namespace
}  // namespace smithereens
