/*
 * Carries a task from one wait to the next and on to its end. What a task awaits keeps a weak
 * pointer back to it, and Finish follows that pointer: it frees the finished frame first, then
 * resumes the waiter inside the same call. So one completion can run through a chain of waiters
 * before it returns. CancellationSource sets a task against its event, with a shared outcome that
 * keeps whichever ends first.
 */
#include "engine/base/task.h"

#include <utility>

#include "engine/base/log.h"

namespace smithereens {
namespace detail {

TaskState::~TaskState() {
  ReleaseFrame();
  LogUnseenError();
}

void TaskState::Attach(std::coroutine_handle<> frame, std::optional<Lifetime> self) {
  _frame = frame;
  _self = self;
}

void TaskState::Resume() {
  if (_done) return;
  const auto alive = shared_from_this();  // The coroutine may cause its own task to be dropped.
  if (_self && !*_self) {
    _error = std::make_exception_ptr(TaskAbandoned());
    _done = true;
  } else {
    _running = true;
    _frame.resume();
    _running = false;
  }
  if (_done) Finish();
}

void TaskState::Complete(std::exception_ptr error) {
  const auto alive = shared_from_this();
  _error = std::move(error);
  _done = true;
  Finish();
}

void TaskState::Disown() {
  _disowned = true;
  if (_done) Finish();
}

void TaskState::Stop() {
  _done = true;
  // A frame must not be destroyed while it runs; Finish frees it once Resume has control again.
  if (!_running) ReleaseFrame();
}

void TaskState::RethrowError() {
  // Taking the error out marks it as seen: it is thrown once, and LogUnseenError then finds
  // nothing.
  if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

bool TaskState::WaiterLostItsObject() const {
  const auto waiter = _waiter.lock();
  return waiter && waiter->_self && !*waiter->_self;
}

void TaskState::Finish() {
  ReleaseFrame();
  if (_disowned) LogUnseenError();
  if (const auto waiter = std::exchange(_waiter, {}).lock()) waiter->Resume();
}

void TaskState::ReleaseFrame() {
  if (_frame) std::exchange(_frame, nullptr).destroy();
}

void TaskState::LogUnseenError() {
  LoggingErrors([this] {
    try {
      RethrowError();
    } catch (const TaskAbandoned&) {
      // Not a fault: the task merely outlived what it was waiting for.
    }
  });
}

}  // namespace detail

namespace {

Task<> Relay(Task<> task, TaskSource<bool> outcome) {
  std::exception_ptr error;
  try {
    co_await task;
  } catch (...) {
    error = std::current_exception();
  }
  if (error) outcome.Fail(error);
  outcome.Complete(true);
}

}  // namespace

bool TaskHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && !state->IsDone();
}

void TaskHandle::Stop() {
  if (const auto state = std::exchange(_state, {}).lock()) state->Stop();
}

void CancellationSource::Cancel() {
  if (!std::exchange(_cancelled, true)) _onCancel();
}

Task<bool> CancellationSource::Finishes(Task<> task) {
  if (_cancelled) co_return false;
  const TaskSource<bool> outcome;
  const Subscription onCancel = _onCancel.Subscribe([outcome] { outcome.Complete(false); });
  // Held for as long as this wait lasts: when a cancel ends it, dropping the relay drops the task
  // too.
  const Task<> relay = Relay(std::move(task), outcome);
  co_return co_await outcome.GetTask();
}

}  // namespace smithereens
