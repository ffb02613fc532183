#pragma once

#include "engine/scene/scene_object.h"
#include "puppet/effects/fx_id.h"

// A weapon that reaches along +Z from a pivot in front of the puppet and is swung by dragging.
namespace smithereens {

class CollisionObserver;
class IFxFactory;
class IInputService;
class InputWithDirection;
class IPuppetInfo;
class IWeaponService;
class ParticleSystem;
struct Collision;

// Turns its object the way the finger moves, within limits. It stays where it is left.
class RotateWhileHold final : public Component {
 public:
  // Drags count as if the screen were this many pixels high, so that every window plays alike.
  static constexpr float kReferenceHeight = 1920;

  void Construct(IInputService& input, IWeaponService& weapons, InputWithDirection& drags);
  void Start() override;

  void RotateTo(Quat rotation, float lerp);

  Ref<SceneObject> inactiveRotation;  // Its rotation is the pose to start in.
  float maxMagnitude = 5;             // Degrees in one frame.
  float speed = 0;                    // Degrees a second for each pixel dragged in a frame.
  float quaternionConstrainX = 0.3f;  // The sine of half the widest turn.
  float quaternionConstrainY = 0.3f;

 private:
  void Drag(Vec2 pixels);
  void SetWithinLimits(Quat rotation);

  IWeaponService* _weapons = nullptr;
  InputWithDirection* _drags = nullptr;
};

// Keeps an object at one depth in front of the puppet's hips.
class StayCloseToPuppet final : public Component {
 public:
  void Construct(IPuppetInfo& puppet) { _puppet = &puppet; }
  void Update() override;

  Ref<SceneObject> movableOnZ;
  float distanceToPuppet = 0;
  float maxZ = 0;
  float minZ = 0;

 private:
  IPuppetInfo* _puppet = nullptr;
};

// Holds one lasting effect, and lets it die away when the weapon leaves the puppet. A contact does
// not start it; only RefreshParticle does.
class ContinuousPuppetFX final : public Component {
 public:
  void Construct(IFxFactory& effects) { _effects = &effects; }
  void Start() override;
  void FixedUpdate() override { _isEffectWasNeedOnPreviousFrame = _needEffect; }
  void OnDestroy() override;

  void RefreshParticle(Vec3 position);

  Ref<CollisionObserver> observer;
  FxId vfxId = FxId::BloodDefault;

 private:
  void Leave(const Collision& collision);

  IFxFactory* _effects = nullptr;
  Ref<ParticleSystem> _particle;
  bool _needEffect = false;
  bool _isEffectWasNeedOnPreviousFrame = false;
};

}  // namespace smithereens
