/*
 * Hands a body over from the physics simulation to a carrier and back, with hooks that set the
 * puppet's muscles to match.
 */
#include "weapons/special/attachable.h"

#include "engine/physics/rigidbody.h"
#include "engine/ragdoll/muscle_controller.h"
#include "engine/tween/tweens.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {
namespace {

constexpr float kPullTime = 0.35f;  // Seconds.

}  // namespace

void AttachableToTornado::Attach(SceneObject& parent) {
  DisposeTween();
  if (!rigidbody) return;
  OnAttach();
  SceneObject& body = rigidbody->Object();
  // Detach restores this parent, so it is read before the change, and a Detach must come before
  // the next Attach.
  _originParent = body.Parent();
  body.SetParent(&parent);
  rigidbody->SetKinematic(true);
  _attachTween = LocalMoveTo(body, Vec3(0), kPullTime);
}

void AttachableToTornado::Detach() {
  // A pull still running would drag the body to its old parent's origin, since it writes the local
  // position.
  DisposeTween();
  OnDetach();
  if (!rigidbody) return;
  rigidbody->Object().SetParent(_originParent.Get());
  rigidbody->SetKinematic(false);
}

void AttachablePuppet::OnAttach() { master->SetState(MuscleController::State::Dead); }

void AttachablePuppet::OnDetach() {
  using enum MuscleController::State;
  if (master) master->SetState(_puppet->Health() > 0 ? Alive : Dead);
}

}  // namespace smithereens
