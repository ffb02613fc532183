#pragma once

#include "engine/physics/contact.h"

// The only components that hear the physics engine. Any number of others may listen to them.
namespace smithereens {

class CollisionObserver final : public ContactListener {
 public:
  using Contact = const Collision&;

  void OnCollisionEnter(const Collision& collision) override { OnEnter(collision); }
  void OnCollisionStay(const Collision& collision) override { OnStay(collision); }
  void OnCollisionExit(const Collision& collision) override { OnExit(collision); }

  Event<Contact> OnEnter;
  Event<Contact> OnStay;
  Event<Contact> OnExit;
};

class TriggerObserver final : public ContactListener {
 public:
  using Contact = Collider&;

  void OnTriggerEnter(Collider& other) override { OnEnter(other); }
  void OnTriggerStay(Collider& other) override { OnStay(other); }
  void OnTriggerExit(Collider& other) override { OnExit(other); }

  Event<Contact> OnEnter;
  Event<Contact> OnStay;
  Event<Contact> OnExit;
};

// Reports only the trigger contacts with a body whose object has a T.
template <class T>
class SpecificTriggerObserver {
 public:
  explicit SpecificTriggerObserver(TriggerObserver& observer) : _observer(observer) {}

  void Initialize() {
    Relay(_observer->OnEnter, OnEnter);
    Relay(_observer->OnStay, OnStay);
    Relay(_observer->OnExit, OnExit);
  }

  void Dispose() { _relays.clear(); }

  Event<T&> OnEnter;
  Event<T&> OnStay;
  Event<T&> OnExit;

 private:
  void Relay(Event<Collider&>& from, Event<T&>& to) {
    _relays.push_back(from.Subscribe([&to](Collider& other) {
      const Rigidbody* body = other.AttachedRigidbody();
      if (T* found = body ? body->Object().Find<T>() : nullptr) to(*found);
    }));
  }

  Ref<TriggerObserver> _observer;
  std::vector<Subscription> _relays;
};

// The counterpart for collisions, which has nothing to report yet.
template <class T>
class SpecificCollisionObserver {};

}  // namespace smithereens
