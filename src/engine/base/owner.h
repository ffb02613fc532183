#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/task.h"

namespace smithereens {

// Base of components and services: what it listens to and the tasks it starts end with it.
class Owner : public Tracked {
 public:
  // Listens for as long as this object lives. To stop sooner, keep event.Subscribe's result.
  template <class... Args>
  void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    Keep(event.Subscribe(std::move(handler)));
  }

  void Keep(Subscription subscription);

  // Runs a task that nobody awaits; an error in it is logged.
  template <class T>
  TaskHandle Spawn(Task<T> task) {
    return Adopt(std::move(task._state));
  }

  // Drops every subscription and task and makes every Ref test false. Whoever destroys an owner
  // calls this first, so that none of them sees it half destroyed.
  void Retire();

 protected:
  Owner() = default;
  ~Owner() { Retire(); }

 private:
  TaskHandle Adopt(std::shared_ptr<detail::TaskState> task);

  std::vector<Subscription> _subscriptions;
  std::vector<std::shared_ptr<detail::TaskState>> _tasks;
};

}  // namespace smithereens
