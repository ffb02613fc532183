#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

struct ContactPoint {
  Vec3 point;   // On the struck surface.
  Vec3 normal;  // Out of the struck surface.
};

// What a listener has struck. Good for the length of the callback.
struct Collision {
  Ref<SceneObject> object;   // The other body's, or the other collider's if that is static.
  Ref<Rigidbody> rigidbody;  // Empty for a static collider.
  Ref<Collider> collider;
  std::span<const ContactPoint> contacts;  // Empty on exit.

  // What the other is dealt, so it points into it: closing speed times the listener's mass, which
  // counts as 1 unless it is simulated. Small but never zero while the two merely rest together.
  Vec3 impulse;
};

// Base of the components that hear of contacts: those of the colliders on their object and, if it
// has a Rigidbody, of all that body's colliders. A collision is with another body as a whole; a
// trigger contact is with one collider, and either of the two may be the trigger.
//
// Enter comes in a contact's first physics step and stay in each later one, earliest touch first.
// Callbacks run after solving and may destroy, instantiate, re-parent or re-layer anything. There
// is no exit from a collider that has been destroyed.
class ContactListener : public Component {
 public:
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  void OnEnable() final;
  void OnDisable() final;
};

struct RaycastHit {
  Ref<SceneObject> object;   // The collider's.
  Ref<Rigidbody> rigidbody;  // Empty for a static collider.
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

}  // namespace smithereens
