#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/base/type_id.h"

namespace smithereens {

// Tests true while some Tracked object lives: a slot's index, and the generation the slot had.
class Lifetime {
 public:
  Lifetime() = default;

  explicit operator bool() const;
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;

  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;  // No slot ever has generation 0.
};

// Base of whatever a Ref can point at. Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime GetLifetime() const { return _lifetime; }

 protected:
  Tracked();
  ~Tracked() { EndLifetime(); }

  // Makes every Ref to this object test false ahead of its destructor.
  void EndLifetime();

 private:
  Lifetime _lifetime;
};

namespace detail {
[[noreturn]] void ThrowDeadRef(TypeId type);
}

// A reference that does not own its target and tests false once the target is gone. Using it then
// throws MissingReference. T may be an interface of the target, and need only be declared where a
// Ref is stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U* target)
      : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime()) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U& target)
      : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : _target(other.Get()), _lifetime(other.GetLifetime()) {}

  // For an interface that is already separated from the object behind it.
  Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(lifetime) {}

  T* Get() const { return _lifetime ? _target : nullptr; }
  Lifetime GetLifetime() const { return _lifetime; }

  explicit operator bool() const { return static_cast<bool>(_lifetime); }
  T& operator*() const { return *operator->(); }

  T* operator->() const {
    if (!_lifetime) detail::ThrowDeadRef(TypeOf<T>());
    return _target;
  }

  // All empty and dead references are equal.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};

}  // namespace smithereens
