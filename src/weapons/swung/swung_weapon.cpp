/*
 * Turns a weapon by dragging, keeps an object at a set depth from the puppet, and looks after one
 * lasting effect. Drags and RotateTo both end in SetWithinLimits, which alone writes the weapon's
 * rotation, so the limits hold whichever way a turn is asked for. The effect is spawned by the
 * first refresh, reused by later ones and given up when the weapon leaves the body.
 */
#include "weapons/swung/swung_weapon.h"

#include <algorithm>

#include "core/helpers/layers.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "puppet/effects/fx_factory.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/contacts/observers.h"
#include "weapons/input/gestures.h"

namespace smithereens {
namespace {

// Takes the Ref by value, so the coroutine keeps its own after the caller clears its member.
// Waiting one particle lifetime lets what was already emitted fade before the object goes.
Task<> DestroyWhenSpent(Ref<ParticleSystem> particle) {
  co_await particle->GetWorld().GetScheduler().Delay(particle->StartLifetime());
  particle->Object().Destroy();
}

}  // namespace

void RotateWhileHold::Construct(IInputService&, IWeaponService& weapons,
                                InputWithDirection& drags) {
  _weapons = &weapons;
  _drags = &drags;
}

void RotateWhileHold::Start() {
  RotateTo(inactiveRotation->Rotation(), 1);
  Listen(_drags->OnHoldWithDirection, [this](Vec2 pixels) { Drag(pixels); });
}

void RotateWhileHold::RotateTo(Quat rotation, float lerp) {
  SetWithinLimits(LerpRotation(Object().Rotation(), rotation, lerp));
}

void RotateWhileHold::Drag(Vec2 pixels) {
  // On a screen 960 pixels high, a drag of 10 counts as 10 * 1920 / 960 = 20.
  const Vec3 drag(pixels * kReferenceHeight / static_cast<float>(GetWorld().ScreenSize().y), 0);
  const Vec3 local = glm::inverse(Object().Rotation()) * drag;
  // The axis is at right angles to the drag: a drag along the weapon's own +X turns it about Y,
  // and one along +Y turns it about -X. It is worked out in local axes because the step is
  // multiplied on the right.
  const Vec3 step = Vec3(-local.y, local.x, 0) * speed * DeltaTime();
  SetWithinLimits(Object().Rotation() * FromEuler(ClampLength(step, maxMagnitude)));
}

// Normalising afterwards would carry x and y past their limits again, so z and w make up for them.
void RotateWhileHold::SetWithinLimits(Quat rotation) {
  if (!_weapons->HasWeapon()) return;
  const float x = std::clamp(rotation.x, -quaternionConstrainX, quaternionConstrainX);
  const float y = std::clamp(rotation.y, -quaternionConstrainY, quaternionConstrainY);
  // With x cut from 0.5 to 0.3 and y at 0, z and w share a length of sqrt(1 - 0.09), about 0.95,
  // in their old proportion. The squares of the two limits must not add up to more than 1, or the
  // root is not a number.
  const Vec2 roll = Normalize(Vec2(rotation.z, rotation.w)) * std::sqrt(1 - x * x - y * y);
  Object().SetRotation(Quat(roll.y, x, y, roll.x));
}

void StayCloseToPuppet::Update() {
  if (!_puppet->PuppetExist()) return;
  const float hips = _puppet->PhysicRoot()->RootRigidbody().Position().z;
  Vec3 position = movableOnZ->Position();
  // With the hips at 10 and a distance of 4 the object goes to 6, if the limits allow. minZ must
  // not exceed maxZ.
  position.z = std::clamp(hips - distanceToPuppet, minZ, maxZ);
  movableOnZ->SetPosition(position);
}

void ContinuousPuppetFX::Start() {
  Listen(observer->OnExit, [this](const Collision& collision) { Leave(collision); });
}

void ContinuousPuppetFX::OnDestroy() {
  if (_particle) _particle->Object().Destroy();
}

void ContinuousPuppetFX::RefreshParticle(Vec3 position) {
  if (!_particle) _particle = _effects->Spawn(vfxId);
  _particle->Object().SetPosition(position);
  _particle->Play();
}

void ContinuousPuppetFX::Leave(const Collision& collision) {
  if (collision.object->Layer() != LayerUtility::BodySegment()) return;
  _needEffect = false;
  if (!_particle || _isEffectWasNeedOnPreviousFrame) return;
  _particle->Stop();
  _particle->Spawn(DestroyWhenSpent(_particle));
  // Once let go, the fading effect is out of OnDestroy's reach, and the next refresh spawns a new
  // one.
  _particle = nullptr;
}

}  // namespace smithereens
