#pragma once

#include "core/flow/late_injection.h"
#include "engine/animation/virtual_camera.h"

// How a level places the camera, and what holds it there.
namespace smithereens {

class ICameraService;

// Gives the virtual camera its level's pose, lens and limits as soon as it is injected.
class CameraSetup final : public LateInjectable<> {
 public:
  void Construct(ICameraService& cameraService);
  void SetFieldOfView(VirtualCamera& camera) const { camera.fieldOfView = fieldOfView; }

  Vec3 position;
  Vec3 rotation;  // Euler angles.
  float fieldOfView = 40;
  float minPositionY = 0;
  float maxPositionY = 0;
};

// Gives the virtual camera its follow target.
class CameraTargetProvider final : public LateInjectable<> {
 public:
  void Construct(ICameraService& cameraService) { _cameraService = &cameraService; }
  void Start() override;

  Ref<SceneObject> target;

 private:
  ICameraService* _cameraService = nullptr;
};

class ClampCameraMoveY final : public CameraExtension {
 public:
  void AfterStage(CameraStage stage, CameraState& state) override;

  float MinY = 0;
  float MaxY = 0;  // Wins if the two cross.
};

// Holds the camera at the depth it has when the scene starts.
class LockCameraMoveZ final : public CameraExtension {
 public:
  void Start() override { _startZ = Object().Position().z; }
  void AfterStage(CameraStage stage, CameraState& state) override;

 private:
  float _startZ = 0;
};

// Follows a target sideways only.
class CameraFollow final : public Component {
 public:
  void LateUpdate() override;
  Vec3 TargetPositionWithOffset() const { return target->Position() + offset; }

  Ref<SceneObject> target;
  Vec3 offset;
  float movementLerp = 0.5f;  // Share of the remaining way covered in each frame.
};

}  // namespace smithereens
