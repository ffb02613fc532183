#pragma once

#include <tuple>

#include "engine/base/type_id.h"

namespace smithereens {

// Where components get their services from. The injection container is the one implementation.
class Resolver {
 public:
  // Throws when nothing is bound to T. `consumer` is the class that asks, if any.
  template <class T>
  T& Resolve(TypeId consumer = nullptr) {
    return *static_cast<T*>(ResolveType(TypeOf<T>(), consumer));
  }

  // Calls a `Construct` method with its services, resolved from left to right.
  template <class Target, class Consumer, class... Services>
  void Call(Target& target, void (Consumer::*construct)(Services&...)) {
    const std::tuple<Services&...> services{Resolve<Services>(TypeOf<Consumer>())...};
    std::apply([&](Services&... each) { (target.*construct)(each...); }, services);
  }

 protected:
  ~Resolver() = default;

  virtual void* ResolveType(TypeId type, TypeId consumer) = 0;
};

}  // namespace smithereens
