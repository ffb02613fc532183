/*
 * Passes one physics setting or velocity on to the rag-doll's bodies, from a list that Validate
 * gathers among the children. A body added afterwards is missed until Validate runs again.
 */
#include "puppet/lifecycle/puppet_root.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

void PuppetPhysicRoot::Validate() { ragdollRigidbodies = Object().FindAllInChildren<Rigidbody>(); }

void PuppetPhysicRoot::SetKinematic(bool kinematic) {
  for (const auto& body : ragdollRigidbodies) body->SetKinematic(kinematic);
}

void PuppetPhysicRoot::UseGravity(bool use) {
  for (const auto& body : ragdollRigidbodies) body->SetUseGravity(use);
}

void PuppetPhysicRoot::SetVelocity(Vec3 velocity) {
  for (const auto& body : ragdollRigidbodies) body->SetVelocity(velocity);
}

void PuppetRenderRoot::SetupRb() {
  // Without a body here the earlier reference stays; Position() needs one to be set.
  if (auto* body = Object().Find<Rigidbody>()) rootRigidbody = body;
}

Vec3 PuppetRenderRoot::Position() const { return rootRigidbody->Position(); }

}  // namespace smithereens
