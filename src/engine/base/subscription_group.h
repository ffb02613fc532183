#pragma once

#include <vector>

#include "engine/base/event.h"

namespace smithereens {

// Subscriptions that begin and end together.
class SubscriptionGroup {
 public:
  template <class... Args>
  void Add(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    _subscriptions.push_back(event.Subscribe(std::move(handler)));
  }

  // Raises `to` whenever `from` is raised.
  template <class... Args>
  void Relay(Event<Args...>& from, Event<Args...>& to) {
    Add(from, [&to](Args... args) { to(args...); });
  }

  bool IsEmpty() const { return _subscriptions.empty(); }
  void Clear() { _subscriptions.clear(); }

 private:
  std::vector<Subscription> _subscriptions;
};

}  // namespace smithereens
