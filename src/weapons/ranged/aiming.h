#pragma once

#include "core/flow/late_injection.h"

// The parts that turn a weapon towards what it fires at.
namespace smithereens {

class IInputService;
class IPointerService;
class IRaycastService;
class WorldTapListener;

class RotateWeaponOnTap final : public Component {
 public:
  void Start() override;

  Ref<SceneObject> weaponRoot;
  Ref<WorldTapListener> worldTapListener;
  float rotationTime = 0.3f;  // Seconds.

 private:
  Task<> Turn(Vec3 direction);

  TaskHandle _rotationRoutine;
};

// Follows whatever lies under the aim marker's place, shown or not.
class RotateWeaponWhileHoldWithRaycast final : public LateInjectable<> {
 public:
  void Construct(IInputService& input, IRaycastService& raycasts, IPointerService& pointer);
  void Start() override;

  Ref<SceneObject> weaponRoot;
  LayerMask layerMask;
  float raycastDistance = 100;
  float lerpSpeed = 0.15f;  // Share of the remaining turn made in each frame.

 private:
  void Follow();

  IInputService* _input = nullptr;
  IRaycastService* _raycasts = nullptr;
  IPointerService* _pointer = nullptr;
};

}  // namespace smithereens
