/*
 * Gives ammunition its reactions to contact and its ways to end. Small actions override hooks of
 * contact or damage bases, or run from Start, and act on the objects they refer to, so several can
 * answer one strike together. Delayed removal goes through DestroyAfter, and dwindling through
 * Shrink.
 */
#include "weapons/ranged/impacts.h"

#include <utility>

#include "core/helpers/layers.h"
#include "core/helpers/object_extensions.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "puppet/effects/fx_factory.h"
#include "weapons/ranged/ammunition.h"

namespace smithereens {
namespace {

// The arguments are taken by value, as the coroutine outlives the call that starts it. The target
// is tested after the wait, because something else may have destroyed it meanwhile.
Task<> DestroyAfter(Task<> wait, Ref<SceneObject> target) {
  co_await std::move(wait);
  if (target) target->Destroy();
}

void Shrink(SceneObject& target, float delay) {
  // InBack first swells the target a little above its size, then draws it in to zero.
  ScaleTo(target, 0.f, ShrinkAfterDelay::kDuration).SetDelay(delay).SetEase(Ease::InBack);
}

}  // namespace

void RotateUntilCollision::Update() {
  if (NeedRotate) rotatePart->Rotate(AngleAxis(rotateSpeed, rotateDirection));
}

void RotateUntilCollision::AfterCollision(const Collision& collision) {
  NeedRotate = false;
  // The normal is negated to face into the surface, and front() needs at least one contact.
  if (needLastRotation) rotatePart->SetForward(-collision.contacts.front().normal);
}

void StopMoveAfterCollision::AfterCollision(const Collision&) { move->NeedMove = false; }

void StopMoveAfterDamage::OnDamage(Vec3) { move->NeedMove = false; }

void AttachAfterCollision::AfterCollision(const Collision& collision) {
  // Further contacts can arrive before the component is removed, and they must not move the root
  // to another parent.
  if (std::exchange(_spent, true)) return;
  root->SetParent(collision.object.Get());
  body->SetKinematic(true);
  Destroy();
}

void SetIgnoreAllLayerAfterCollision::AfterCollision(const Collision&) {
  EngineExtensions::SetLayerRecursively(*root, LayerUtility::IgnoreAll());
}

void StopParticleEmissionAfterCollision::AfterCollision(const Collision&) {
  particleSystem->Stop();
}

void PlayVfxAfterCollision::AfterCollision(const Collision&) { vfx->Play(); }

void SpawnFxAfterCollision::AfterCollision(const Collision& collision) {
  if (glm::length(collision.impulse) < minCollisionPowerForSpawn) return;
  const ContactPoint& contact = collision.contacts.front();
  _effects->Spawn(id, contact.point, contact.normal);
}

void DetonateAfterCollision::AfterCollision(const Collision&) {
  // An inactive shell marks a piece that has gone off, so later contacts do not spawn a second
  // effect.
  if (!shell->IsActiveSelf()) return;
  body->SetKinematic(true);
  shell->SetActive(false);
  blast->SetActive(true);
  _effects->Spawn(id, body->Position());
}

void SpawnFxAfterDamageWithCooldown::AfterDamageWithCooldown(Vec3 position) {
  _effects->Spawn(id, position);
}

void SpawnFxAfterPuppetTap::PuppetTapListener(Vec3 worldTap) { _effects->Spawn(id, worldTap); }

void DestroyAfterCollision::AfterCollision(const Collision&) {
  StartRoutine(DestroyAfter(Delay(delay), root));
}

void DestroyAfterDamageWithDelay::OnDamage(Vec3) {
  if (target) target->Destroy();
}

void DestroyAfterDelay::Start() { StartRoutine(DestroyAfter(Delay(delay), target)); }

void ShrinkAfterDelay::Start() { Shrink(Object(), delay); }

void ShrinkAfterCollision::AfterCollision(const Collision& collision) {
  Shrink(*target, collision.object->Find<UnseenWall>() ? 0 : delay);
}

}  // namespace smithereens
