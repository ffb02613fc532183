#include "engine/base/event.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace smithereens {
namespace detail {

using Listeners = std::vector<std::shared_ptr<Listener>>;

void ListenerList::Add(std::shared_ptr<Listener> listener) {
  auto grown = std::make_shared<Listeners>();
  if (listeners) {
    grown->reserve(listeners->size() + 1);
    std::ranges::copy_if(*listeners, std::back_inserter(*grown),
                         [](const auto& each) { return !each->dropped; });
  }
  grown->push_back(std::move(listener));
  listeners = std::move(grown);
}

// A dropped listener is skipped by every dispatch already, so without the memory for a copy of the
// list it stays in the list until the next change.
void ListenerList::Remove(const Listener& listener) noexcept {
  try {
    auto rest = std::make_shared<Listeners>(*listeners);
    std::erase_if(*rest, [&listener](const auto& each) { return each.get() == &listener; });
    listeners = rest->empty() ? nullptr : std::move(rest);
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace detail

Subscription::Subscription(std::weak_ptr<detail::ListenerList> list,
                           std::weak_ptr<detail::Listener> listener)
    : _list(std::move(list)), _listener(std::move(listener)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this == &other) return *this;
  Reset();
  _list = std::move(other._list);
  _listener = std::move(other._listener);
  return *this;
}

void Subscription::Reset() noexcept {
  const auto listener = std::exchange(_listener, {}).lock();
  const auto list = std::exchange(_list, {}).lock();
  if (!listener) return;
  listener->dropped = true;
  if (list) list->Remove(*listener);
}

}  // namespace smithereens
