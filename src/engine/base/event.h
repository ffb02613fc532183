#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace smithereens {

namespace detail {

struct Listener {
  bool dropped = false;
};

// Copied on write, so a dispatch takes its snapshot without allocating.
struct ListenerList {
  using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Listener>>>;

  void Add(std::shared_ptr<Listener> listener);
  void Remove(const Listener& listener) noexcept;

  Snapshot listeners;
};

}  // namespace detail

// Unsubscribes when dropped, at once: also from a dispatch that is under way. Either the
// subscription or its event may die first.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::ListenerList> list, std::weak_ptr<detail::Listener> listener);
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Reset(); }

  void Reset() noexcept;
  bool IsActive() const { return !_listener.expired(); }

 private:
  std::weak_ptr<detail::ListenerList> _list;
  std::weak_ptr<detail::Listener> _listener;
};

// Calls its listeners in the order they subscribed. A dispatch runs from a snapshot, so a listener
// may subscribe, clear the event or destroy it, and the rest of that dispatch still runs.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Subscription Subscribe(Handler handler) {
    if (!_list) _list = std::make_shared<detail::ListenerList>();
    auto listener = std::make_shared<Listener>(std::move(handler));
    _list->Add(listener);
    return {_list, listener};
  }

  void operator()(Args... args) const {
    ForEachHandler([&](const Handler& handler) { handler(args...); });
  }

  // For the frame loop: a listener's exception is logged, and the later ones still run.
  void RaiseLoggingErrors(Args... args) const {
    ForEachHandler([&](const Handler& handler) { LoggingErrors([&] { handler(args...); }); });
  }

  bool HasListeners() const { return _list && _list->listeners; }
  void Clear() { _list.reset(); }

 private:
  struct Listener : detail::Listener {
    explicit Listener(Handler function) : handler(std::move(function)) {}
    Handler handler;
  };

  template <class Visit>
  void ForEachHandler(Visit visit) const {
    if (!HasListeners()) return;
    const detail::ListenerList::Snapshot snapshot = _list->listeners;
    for (const auto& listener : *snapshot) {
      if (!listener->dropped) visit(static_cast<Listener&>(*listener).handler);
    }
  }

  std::shared_ptr<detail::ListenerList> _list;
};

// A function to hand to something longer-lived. It does nothing when empty or once its owner has
// gone.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(const Tracked& owner, std::function<void(Args...)> function)
      : _owner(owner.GetLifetime()), _function(std::move(function)) {}

  void operator()(Args... args) const {
    if (!_owner) return;
    const auto function = _function;  // The call may replace this callback.
    function(args...);
  }

 private:
  Lifetime _owner;
  std::function<void(Args...)> _function;
};

}  // namespace smithereens
