#pragma once

#include "puppet/effects/fx_id.h"
#include "weapons/contacts/contact_actions.h"
#include "weapons/contacts/damage_actions.h"

// What ammunition does when it strikes, and how it ends.
namespace smithereens {

class IFxFactory;
class MoveOnDirection;
class ParticleSystem;

// Spins in flight.
class RotateUntilCollision final : public DoAfterCollision {
 public:
  void Update() override;

  Ref<SceneObject> rotatePart;
  Vec3 rotateDirection = kForward;  // The part's own axis.
  float rotateSpeed = 5;            // Degrees a frame.
  bool needLastRotation = true;     // It ends up facing into what it struck.
  bool NeedRotate = true;

 private:
  void AfterCollision(const Collision& collision) override;
};

class StopMoveAfterCollision final : public DoAfterCollision {
 public:
  Ref<MoveOnDirection> move;

 private:
  void AfterCollision(const Collision&) override;
};

class StopMoveAfterDamage final : public DoAfterDamage {
 public:
  Ref<MoveOnDirection> move;

 private:
  void OnDamage(Vec3) override;
};

// Sticks to the first thing it strikes, and goes when that does.
class AttachAfterCollision final : public DoAfterCollision {
 public:
  Ref<SceneObject> root;
  Ref<Rigidbody> body;

 private:
  void AfterCollision(const Collision& collision) override;

  bool _spent = false;  // It is removed only at the end of the frame.
};

class SetIgnoreAllLayerAfterCollision final : public DoAfterCollision {
 public:
  Ref<SceneObject> root;

 private:
  void AfterCollision(const Collision&) override;
};

class EnableGravityAfterCollision final : public DoAfterCollision {
 public:
  Ref<Rigidbody> body;

 private:
  void AfterCollision(const Collision&) override { body->SetUseGravity(true); }
};

class StopParticleEmissionAfterCollision final : public DoAfterCollision {
 public:
  Ref<ParticleSystem> particleSystem;

 private:
  void AfterCollision(const Collision&) override;
};

class PlayVfxAfterCollision final : public DoAfterCollision {
 public:
  Ref<ParticleSystem> vfx;

 private:
  void AfterCollision(const Collision&) override;
};

// An action that plays one of the pooled effects.
template <class Action>
class WithFx : public Action {
 public:
  void Construct(IFxFactory& effects) { _effects = &effects; }

  FxId id{};

 protected:
  IFxFactory* _effects = nullptr;
};

// The effect stands on the struck surface.
class SpawnFxAfterCollision final : public WithFx<DoAfterCollision> {
 public:
  float minCollisionPowerForSpawn = 0;  // The least impulse.

 private:
  void AfterCollision(const Collision& collision) override;
};

// Stops dead at the first thing it strikes and goes off: the shell gives way to its blast.
class DetonateAfterCollision final : public WithFx<DoAfterCollision> {
 public:
  Ref<Rigidbody> body;
  Ref<SceneObject> shell;
  Ref<SceneObject> blast;  // Inactive until then.

 private:
  void AfterCollision(const Collision&) override;
};

class SpawnFxAfterDamageWithCooldown final : public WithFx<DoAfterDamageWithCooldown> {
  void AfterDamageWithCooldown(Vec3 position) override;
};

class SpawnFxAfterPuppetTap final : public WithFx<DoAfterPuppetTap> {
  void PuppetTapListener(Vec3 worldTap) override;
};

class DestroyAfterCollision final : public DoAfterCollision {
 public:
  Ref<SceneObject> root;
  float delay = 0.1f;  // Seconds.

 private:
  void AfterCollision(const Collision&) override;
};

class DestroyAfterDamageWithDelay final : public DoAfterDamageWithDelay {
 public:
  Ref<SceneObject> target;

 private:
  void OnDamage(Vec3) override;
};

class DestroyAfterDelay final : public Component {
 public:
  void Start() override;

  Ref<SceneObject> target;
  float delay = 0;  // Seconds.
};

// Dwindles to nothing, so that what is about to be destroyed does not just blink out.
class ShrinkAfterDelay final : public Component {
 public:
  static constexpr float kDuration = 0.25f;  // Seconds.

  void Start() override;

  float delay = 0;  // Seconds.
};

// Marks a collider that stops misses where there is nothing to see.
class UnseenWall final : public Component {};

// On an UnseenWall it starts at once, so that nothing hangs in the air.
class ShrinkAfterCollision final : public DoAfterCollision {
 public:
  Ref<SceneObject> target;
  float delay = 0;  // Seconds.

 private:
  void AfterCollision(const Collision&) override;
};

}  // namespace smithereens
