#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace smithereens {

// Thrown out of a `co_await` whose task lost its object. It unwinds the waiter and is never logged.
class TaskAbandoned : public std::exception {
 public:
  const char* what() const noexcept override { return "The awaited task was abandoned"; }
};

namespace detail {

// What a task's holder, its coroutine and its one waiter share. It owns the coroutine's frame.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  ~TaskState();

  void Attach(std::coroutine_handle<> frame, std::optional<Lifetime> self);
  void Resume();

  // Ends a task that has no coroutine, and resumes its waiter.
  void Complete(std::exception_ptr error = nullptr);

  // Called by the coroutine on its way out.
  void MarkDone() { _done = true; }
  void MarkFailed(std::exception_ptr error) { _error = std::move(error); }

  // Nobody will await this task, so its error goes to the log.
  void Disown();
  void Stop();
  void SetWaiter(TaskState& waiter) { _waiter = waiter.weak_from_this(); }
  void RethrowError();
  bool IsDone() const { return _done; }
  bool WaiterLostItsObject() const;

 private:
  void Finish();
  void ReleaseFrame();
  void LogUnseenError();

  std::coroutine_handle<> _frame;
  std::optional<Lifetime> _self;  // Of the object whose method the coroutine is.
  std::weak_ptr<TaskState> _waiter;
  std::exception_ptr _error;
  bool _done = false;
  bool _running = false;
  bool _disowned = false;
};

template <class T>
struct ResultState : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> result;
};

template <class T>
struct ReturnChannel {
  void return_value(T value) { state->result = std::move(value); }
  ResultState<T>* state = nullptr;
};

template <>
struct ReturnChannel<void> {
  void return_void() {}
  ResultState<void>* state = nullptr;
};

}  // namespace detail

// A coroutine, or a result that is still to come. It runs at once up to its first real wait, and
// dropping it cancels it: await it, or give it to Owner::Spawn. A method of a Tracked object is
// never resumed after that object has gone.
//
// A coroutine takes its arguments by value and is never a capturing lambda. GCC 12 mishandles
// lambdas and aggregates created inside a `co_await` expression: name them on the line before.
template <class T = void>
class [[nodiscard]] Task {
 public:
  class promise_type : public detail::ReturnChannel<T> {
   public:
    promise_type() = default;

    // GCC 12 deduces a reference type for a method's own object.
    template <class Self, class... Args>
    promise_type(Self& self, Args&...) {
      if constexpr (std::is_convertible_v<Self&, const Tracked&>) _self = self.GetLifetime();
    }

    Task get_return_object() {
      auto shared = std::make_shared<detail::ResultState<T>>();
      shared->Attach(std::coroutine_handle<promise_type>::from_promise(*this), _self);
      this->state = shared.get();
      return Task(std::move(shared));
    }

    std::suspend_never initial_suspend() { return {}; }
    void unhandled_exception() { this->state->MarkFailed(std::current_exception()); }

    std::suspend_always final_suspend() noexcept {
      this->state->MarkDone();
      return {};
    }

   private:
    std::optional<Lifetime> _self;
  };

  explicit Task(std::shared_ptr<detail::ResultState<T>> state) : _state(std::move(state)) {}
  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;

  bool IsDone() const { return _state->IsDone(); }

  // The result of a task that is done; throws what the task threw.
  T Result() {
    _state->RethrowError();
    if constexpr (!std::is_void_v<T>) return std::move(*_state->result);
  }

  auto operator co_await() { return Awaiter{this}; }

 private:
  friend class Owner;

  struct Awaiter {
    bool await_ready() const { return task->IsDone(); }
    T await_resume() { return task->Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
      task->_state->SetWaiter(*waiter.promise().state);
    }

    Task* task;
  };

  std::shared_ptr<detail::ResultState<T>> _state;
};

// The giving end of a task that something other than a coroutine completes. Only the first
// completion counts, and it resumes the waiter inside the call.
template <class T = void>
class TaskSource {
 public:
  // May be awaited by one waiter.
  Task<T> GetTask() const { return Task<T>(_state); }

  bool IsDone() const { return _state->IsDone(); }

  // False once every task handed out has been dropped, unless the source itself was copied.
  bool IsAwaited() const { return _state.use_count() > 1; }
  // The waiter is a method of an object that has gone: completing this only unwinds it.
  bool WaiterLostItsObject() const { return _state->WaiterLostItsObject(); }

  template <class... Value>
  void Complete(Value&&... value) const {
    if (IsDone()) return;
    _state->result.emplace(std::forward<Value>(value)...);
    _state->Complete();
  }

  void Fail(std::exception_ptr error) const {
    if (!IsDone()) _state->Complete(std::move(error));
  }

 private:
  std::shared_ptr<detail::ResultState<T>> _state = std::make_shared<detail::ResultState<T>>();
};

// Watches a spawned task without owning it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : _state(std::move(state)) {}

  bool IsRunning() const;

  // A task that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::TaskState> _state;
};

// Ends waits from outside. Once cancelled it stays so.
class CancellationSource {
 public:
  // Resumes everything waiting in Finishes before it returns.
  void Cancel();

  // True when `task` ran to its end; false when this source was cancelled first, which drops it.
  Task<bool> Finishes(Task<> task);

 private:
  Event<> _onCancel;
  bool _cancelled = false;
};

}  // namespace smithereens
