/*
 * Creates ammunition from its template and launches it, either by giving MoveOnDirection a heading
 * to follow at each physics step or by one push under gravity.
 */
#include "weapons/ranged/ammunition.h"

#include "core/flow/resource_loader.h"
#include "engine/inject/container.h"
#include "engine/physics/rigidbody.h"
#include "weapons/catalogue/weapon_factories.h"

namespace smithereens {

void AmmunitionRoot::Validate() {
  if (!send) send = Object().FindInChildren<AmmunitionSend>();
}

void MoveOnDirection::FixedUpdate() {
  if (!NeedMove) return;
  const Vec3 step = Normalize(Direction) * speed * DeltaTime();
  if (useVelocity) {
    body->SetVelocity(step);
  } else {
    body->MovePosition(body->Position() + step);
  }
}

void SendToDirection::Send(Vec3 coordinate) {
  // The heading is measured from where the root stands now, so the piece must be placed before it
  // is sent.
  const Vec3 direction = Normalize(coordinate - root->Object().Position());
  root->Object().SetForward(direction);
  move->Direction = direction;
  move->NeedMove = true;
}

void SendToDirectionParabolic::Send(Vec3 coordinate) {
  const Vec3 target = body->Object().InverseTransformPoint(coordinate);
  body->SetUseGravity(true);
  // The target's depth is dropped: a local target of (2, 1, 15) with force (0, 0, 20) adds (2, 1,
  // 20).
  body->AddVelocityChange(Vec3(target.x, target.y, 0) + force);
}

AmmunitionRoot& AmmunitionFactory::Create(AmmunitionId id) {
  const Template& build = _container.Resolve<IResourceLoader>().Require(_paths.Get(id));
  return _container.Instantiate(build).Get<AmmunitionRoot>();
}

}  // namespace smithereens
