/*
 * Rebuilds a drawing as a moving object, with a line to see and sphere colliders to strike with,
 * both set out in the root's space.
 */
#include "weapons/special/omnicator_ammo.h"

#include "engine/physics/collider.h"
#include "weapons/ranged/ammunition.h"

namespace smithereens {

void OmnicatorAmmoViewSetup::Setup(std::span<const Vec3> points) {
  if (!HasDrawer()) _drawer.emplace(*renderer);
  for (const Vec3& point : points) _drawer->AddPosition(root->InverseTransformPoint(point));
}

void OmnicatorAmmoPhysicSetup::Setup(std::span<const Vec3> points) {
  int counter = 0;
  for (const Vec3& point : points) {
    if (skip > counter++) continue;
    auto& ball = colliderParent->Add<SphereCollider>();
    ball.center = root->InverseTransformPoint(point);
    ball.radius = size;
    // The ball's own point counts towards the next gap: with skip 5, balls fall on indices 5, 10
    // and 15, and fewer than six points give none.
    counter = 1;
  }
}

void OmnicatorAmmo::Initialize(std::span<const Vec3> points) {
  viewSetup->Setup(points);
  physicSetup->Setup(points);
}

void OmnicatorAmmo::Move(Vec3 direction) {
  // MoveOnDirection normalises this, so its length does not change the speed.
  move->Direction = direction;
  move->NeedMove = true;
}

}  // namespace smithereens
