#pragma once

#include "core/flow/late_injection.h"
#include "weapons/catalogue/weapon_id.h"

// The triggers of ranged weapons, and what they set off.
namespace smithereens {

class IAmmunitionFactory;
class IInputService;
class IPointerService;
class IRaycastService;
class ParticleSystem;
class WorldTapListener;

class FireComponent : public Component {
 public:
  virtual void Fire(Vec3 targetPosition) = 0;
};

// Makes a piece of ammunition at the muzzle and sends it.
class AmmunitionFire final : public FireComponent {
 public:
  void Construct(IAmmunitionFactory& factory) { _factory = &factory; }

  void Fire(Vec3 targetPosition) override;

  Event<> OnFire;  // Before the piece exists.

  AmmunitionId id{};
  Ref<SceneObject> start;

 private:
  IAmmunitionFactory* _factory = nullptr;
};

class PlayVfxOnFire final : public Component {
 public:
  void OnCreate() override;

  Ref<ParticleSystem> vfx;
  Ref<AmmunitionFire> ammunitionFire;
};

class FireByTap final : public Component {
 public:
  void Validate() override;
  void Start() override;

  Ref<FireComponent> fireComponent;
  Ref<WorldTapListener> worldTapListener;
  Vec3 offset;  // Added to the point that was tapped.
};

// Base of the triggers that fire again and again, at whatever lies under a point of the screen.
class RepeatingFire : public Component {
 public:
  RepeatingFire() { InjectThrough<RepeatingFire>(); }

  void Construct(IInputService& input, IRaycastService& raycasts);

  LayerMask layerMask;
  float raycastDistance = 100;
  Ref<FireComponent> fireComponent;
  float cooldown = 1;  // Seconds of holding, which add up from press to press.

 protected:
  // One more frame with the finger down.
  void Hold();

  IInputService* _input = nullptr;

 private:
  // The screen point of the shot that is due.
  virtual Vec2 TakeAim() = 0;

  IRaycastService* _raycasts = nullptr;
  float _time = 0;
};

// Its aim trails the finger from shot to shot.
class FireWhileHolding final : public LateInjectable<RepeatingFire> {
 public:
  void Start() override;

  Vec2 fireOffset;     // Pixels.
  float fireLerp = 1;  // Share of the way to the finger that each shot makes up.

 private:
  Vec2 TakeAim() override;

  Vec2 _previousFirePosition;
};

// Shows the aim marker while the finger is down, and fires at it.
class FiringWhileHoldingWithPointer final : public RepeatingFire {
 public:
  void Construct(IPointerService& pointer) { _pointer = &pointer; }
  void Update() override;
  void OnDestroy() override;

 private:
  Vec2 TakeAim() override;

  IPointerService* _pointer = nullptr;
};

}  // namespace smithereens
