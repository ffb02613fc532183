/*
 * Writes a level's pose, lens and height limits to the virtual camera once, then corrects single
 * axes as the camera moves. The extensions act only in the Finalize stage and leave the other axes
 * alone.
 */
#include "weapons/cameras/camera_rig.h"

#include <algorithm>

#include "weapons/cameras/camera_services.h"

namespace smithereens {

void CameraSetup::Construct(ICameraService& cameraService) {
  VirtualCamera& camera = cameraService.Virtual();
  camera.Object().SetPosition(position);
  camera.Object().SetRotation(FromEuler(rotation));
  SetFieldOfView(camera);
  auto& clamp = camera.Object().Get<ClampCameraMoveY>();
  clamp.MinY = minPositionY;
  clamp.MaxY = maxPositionY;
}

void CameraTargetProvider::Start() { _cameraService->Virtual().follow = target; }

void ClampCameraMoveY::AfterStage(CameraStage stage, CameraState& state) {
  if (stage != CameraStage::Finalize) return;
  // Limits of 1 and 5 turn a height of 7 into 5. Unlike std::clamp, this order is defined for
  // crossed limits too.
  state.position.y = std::min(std::max(state.position.y, MinY), MaxY);
}

void LockCameraMoveZ::AfterStage(CameraStage stage, CameraState& state) {
  if (stage == CameraStage::Finalize) state.position.z = _startZ;
}

void CameraFollow::LateUpdate() {
  if (!target) return;
  Vec3 position = Object().Position();
  // With a share of 0.5 and a target at 8, x goes from 0 to 4, then to 6.
  position.x = Lerp(position.x, TargetPositionWithOffset().x, Clamp01(movementLerp));
  Object().SetPosition(position);
}

}  // namespace smithereens
