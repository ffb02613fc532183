/*
 * Checks when tasks run, resume, fail and end. Worker supplies coroutines whose progress shows in
 * steps, and the fixture drives a scheduler by hand over a virtual clock. Frame time moves only
 * through Frames and clock time only when a test advances it, so each kind of wait can be tested
 * apart.
 */
#include "engine/base/task.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/owner.h"
#include "engine/base/scheduler.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

struct Worker : Owner {
  // One step before the wait and one after it, so steps shows how far the task has come.
  Task<int> Count(Task<> wait) {
    ++steps;
    co_await wait;
    co_return ++steps;
  }

  Task<> FailAfter(Task<> wait) {
    co_await wait;
    throw Error("broken");
  }

  Task<> Store(Task<int> source) { steps = co_await source; }

  Task<> StopSelfAfter(Task<> wait, Task<> next) {
    co_await wait;
    // Stopping from inside does not cut the running code short: the next step still counts, and
    // the task ends at the wait after it.
    handle.Stop();
    ++steps;
    co_await next;
    ++steps;
  }

  int steps = 0;
  TaskHandle handle;
};

class TaskTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      scheduler.BeginFrame(1 / 60.f);
      scheduler.ResumeWaits();
      scheduler.EndFrame();
    }
  }

  VirtualClock clock;
  Scheduler scheduler{clock};
  LogCapture log;
  Worker worker;
};

TEST_F(TaskTest, RunsAtOnceToItsFirstWaitAndResumesOnTheExactFrame) {
  Task<int> task = worker.Count(scheduler.Delay(0.2f));
  // At 60 frames a second 0.2 s is 12 frames, so the eleventh must not resume the task and the
  // twelfth must.
  Frames(11);
  EXPECT_EQ(worker.steps, 1);
  Frames(1);
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, AWallDelayFollowsTheClockAndNotTheFrames) {
  worker.Spawn(worker.Count(scheduler.WallDelay(5)));
  // Ten seconds of frames do not move the clock, so the wall delay is still pending.
  Frames(600);
  EXPECT_EQ(worker.steps, 1);
  clock.Advance(5);
  Frames(1);
  EXPECT_EQ(worker.steps, 2);
}

TEST_F(TaskTest, WorkOnAnotherThreadLetsFramesGoOnUnlessTheClockStopsForIt) {
  std::promise<void> slow;
  clock.stopsForWork = false;
  const Work<int> work = scheduler.Start<int>([held = slow.get_future().share()] {
    held.wait();
    return 1;
  });
  worker.Spawn(worker.Count(scheduler.Finished(work)));
  Frames(30);
  EXPECT_EQ(worker.steps, 1);
  slow.set_value();
  // Makes sure the job has ended before the frame that is to notice it.
  work.Wait();
  Frames(1);
  EXPECT_EQ(worker.steps, 2);

  clock.stopsForWork = true;
  // The clock now stops for the work, so the count takes both steps inside this call, from 2 to 4,
  // without a frame.
  worker.Spawn(worker.Count(scheduler.Finished(scheduler.Start<int>([] { return 1; }))));
  EXPECT_EQ(worker.steps, 4);
}

TEST_F(TaskTest, EndsWithItsOwnerAndNeverResumesOnAnObjectThatHasGone) {
  auto owner = std::make_unique<Worker>();
  auto callee = std::make_unique<Worker>();
  // The coroutine is the worker's, but it ends with the owner that spawned it, so its second step
  // never comes.
  owner->Spawn(worker.Count(scheduler.NextFrame()));
  // The worker waits on a task of an object that then goes. Store must end too, without assigning
  // steps or logging an error.
  const TaskHandle caller = worker.Spawn(worker.Store(callee->Count(scheduler.NextFrame())));
  owner.reset();
  callee.reset();
  Frames(2);
  EXPECT_EQ(worker.steps, 1);
  EXPECT_FALSE(caller.IsRunning());
  EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(TaskTest, OneThatStopsItselfRunsToItsNextWait) {
  // The task first waits for a frame, so its handle is stored before it stops itself.
  worker.handle = worker.Spawn(worker.StopSelfAfter(scheduler.NextFrame(), scheduler.Delay(0.05f)));
  Frames(10);
  EXPECT_EQ(worker.steps, 1);
}

TEST_F(TaskTest, AnErrorReachesTheWaiterAndIsLoggedOnceWhenThereIsNone) {
  worker.Spawn(worker.Count(worker.FailAfter(scheduler.NextFrame())));
  Frames(2);
  // The error is thrown at the wait inside Count, which skips the second step, and it is logged
  // once though it passes through two tasks.
  EXPECT_EQ(worker.steps, 1);
  EXPECT_THAT(log.errors, ElementsAre("broken"));
}

TEST_F(TaskTest, CancellingResumesTheWaiterInsideTheCall) {
  CancellationSource source;
  Task<bool> quick = source.Finishes(scheduler.NextFrame());
  Task<bool> slow = source.Finishes(worker.FailAfter(scheduler.Delay(1)));
  Frames(1);
  // The true and false results tell finished work from cancelled work, and both are there before
  // another frame. The cancelled task would have failed after 60 frames; 90 pass without an error.
  source.Cancel();
  ASSERT_TRUE(quick.IsDone() && slow.IsDone());
  EXPECT_TRUE(quick.Result());
  EXPECT_FALSE(slow.Result());
  Frames(90);
  EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(TaskTest, AConditionIsNotAskedOnceItsWaitersObjectHasGone) {
  auto callee = std::make_unique<Worker>();
  int asked = 0;
  const auto never = [&asked] { return ++asked < 0; };
  const TaskHandle caller = worker.Spawn(worker.Store(callee->Count(scheduler.Until(never))));
  callee.reset();
  Frames(2);
  // Asked once as the wait begins, and not again after the callee has gone.
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(caller.IsRunning());
}

}  // namespace
}  // namespace smithereens
