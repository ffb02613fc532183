#pragma once

#include <map>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/event.h"

namespace smithereens {

// One event for each declared signal type, for senders and listeners that do not know each other.
class SignalBus {
 public:
  template <class Signal>
  void Declare() {
    _events.try_emplace(TypeOf<Signal>(), std::make_shared<Event<const Signal&>>());
  }

  // To listen: `Listen(bus.On<Signal>(), ...)`. Throws for a signal that was not declared.
  template <class Signal>
  Event<const Signal&>& On() {
    const auto found = _events.find(TypeOf<Signal>());
    if (found == _events.end()) throw Error("Undeclared signal {}", TypeOf<Signal>()->name);
    return *static_cast<Event<const Signal&>*>(found->second.get());
  }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    On<Signal>()(signal);
  }

 private:
  std::map<TypeId, std::shared_ptr<void>> _events;
};

}  // namespace smithereens
