#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/camera.h"

namespace smithereens {

class VirtualCamera;

// The cameras of the Game scene.
class ICameraService {
 public:
  virtual ~ICameraService() = default;

  virtual Camera& Main() const = 0;
  virtual Camera& UI() const = 0;
  virtual Camera& Weapon() const = 0;

  // Drives the main camera while enabled.
  virtual VirtualCamera& Virtual() const = 0;
};

// Casts the main camera's ray through a screen point.
class IRaycastService {
 public:
  virtual ~IRaycastService() = default;

  // The nearest hit. The second form also gives the ray, hit or not.
  virtual std::optional<RaycastHit> RaycastFromScreen(Vec2 screenPosition, float distance,
                                                      LayerMask mask) const = 0;
  virtual std::optional<RaycastHit> RaycastFromScreen(Ray& ray, Vec2 screenPosition, float distance,
                                                      LayerMask mask) const = 0;

  virtual std::vector<RaycastHit> RaycastAllFromScreen(Vec2 screenPosition, float maxDistance,
                                                       LayerMask mask) const = 0;

  // Returns the number of hits written.
  virtual int RaycastAllFromScreenNonAlloc(Vec2 screenPosition, std::span<RaycastHit> hitsBuffer,
                                           float maxDistance, LayerMask mask) const = 0;
};

}  // namespace smithereens
