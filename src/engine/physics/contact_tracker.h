#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/layer_mask.h"

namespace smithereens {

// Finds what the listeners' colliders touched along their paths, and tells them. It works apart
// from the solver, so it treats every kind of body alike and never looks where nobody listens.
class ContactTracker {
 public:
  explicit ContactTracker(Physics& physics) : _physics(physics) {}

  void Add(ContactListener& listener) { _listeners.push_back(&listener); }
  void Remove(ContactListener& listener) { std::erase(_listeners, &listener); }

  // Begins a step. Returns the layers whose paths Detect will need.
  LayerMask Watch();
  void Detect();
  void Dispatch();

 private:
  enum class Stage { Enter, Stay, Exit };

  // A collider, and one that hears of its contacts.
  struct Ear {
    ContactListener* listener;
    Collider* collider;
  };

  struct Touch {
    Ref<ContactListener> listener;
    Ref<Collider> other;
    Lifetime partner;  // What counts as one contact: the other's body, or the collider itself.
    bool isTrigger = false;
    Stage stage = Stage::Enter;
    float time = 0;
    ContactPoint contact;
    Vec3 impulse;
  };

  static Touch* Find(std::vector<Touch>& touches, const Touch& like);
  static void Tell(const Touch& touch, Stage stage);
  void Test(const Ear& ear, Collider& other);

  Physics& _physics;
  std::vector<ContactListener*> _listeners;
  std::vector<Ear> _ears;
  std::vector<Touch> _touches;  // Earliest first.
  std::vector<Touch> _previous;
};

}  // namespace smithereens
