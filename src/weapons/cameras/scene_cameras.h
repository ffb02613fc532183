/*
 * Declares the holder of the scene's cameras and the raycaster that draws on it. The holder is a
 * component that hands out whatever its references point to. The raycaster stores no camera of its
 * own and goes through the camera service for each cast.
 */
#pragma once

#include "engine/animation/virtual_camera.h"
#include "weapons/cameras/camera_services.h"

namespace smithereens {

class CameraService final : public Component, public ICameraService {
 public:
  // Dereferenced without a check, as in the three getters below, so all four references must be
  // set before anyone asks.
  Camera& Main() const override { return *mainCamera; }
  Camera& UI() const override { return *uiCamera; }
  Camera& Weapon() const override { return *weaponCamera; }
  VirtualCamera& Virtual() const override { return *virtualCamera; }

  Ref<Camera> mainCamera;
  Ref<Camera> uiCamera;
  Ref<Camera> weaponCamera;
  Ref<VirtualCamera> virtualCamera;
};

class RaycastService final : public IRaycastService {
 public:
  RaycastService(ICameraService& cameras, World& world);

  std::optional<RaycastHit> RaycastFromScreen(Vec2 screenPosition, float distance,
                                              LayerMask mask) const override;
  std::optional<RaycastHit> RaycastFromScreen(Ray& ray, Vec2 screenPosition, float distance,
                                              LayerMask mask) const override;
  std::vector<RaycastHit> RaycastAllFromScreen(Vec2 screenPosition, float maxDistance,
                                               LayerMask mask) const override;
  int RaycastAllFromScreenNonAlloc(Vec2 screenPosition, std::span<RaycastHit> hitsBuffer,
                                   float maxDistance, LayerMask mask) const override;

 private:
  ICameraService& _cameras;
  // Looked up once, in the constructor, and held by reference, so the physics system has to
  // outlive this service.
  const Physics& _physics;
};

}  // namespace smithereens
