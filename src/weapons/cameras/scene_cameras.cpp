/*
 * Answers raycasts from screen points: the main camera turns the point into a ray, and the world's
 * physics system casts it. The single-hit forms share one cast, and so do the two that gather all
 * hits. The camera is asked for its ray on each call, so a result reflects the camera as it is at
 * that moment.
 */
#include "weapons/cameras/scene_cameras.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace smithereens {

RaycastService::RaycastService(ICameraService& cameras, World& world)
    : _cameras(cameras), _physics(world.System<Physics>()) {}

std::optional<RaycastHit> RaycastService::RaycastFromScreen(Vec2 screenPosition, float distance,
                                                            LayerMask mask) const {
  // Receives the ray that this form's caller has not asked for.
  Ray ray;
  return RaycastFromScreen(ray, screenPosition, distance, mask);
}

std::optional<RaycastHit> RaycastService::RaycastFromScreen(Ray& ray, Vec2 screenPosition,
                                                            float distance, LayerMask mask) const {
  ray = _cameras.Main().ScreenPointToRay(screenPosition);
  return _physics.Raycast(ray, distance, mask);
}

std::vector<RaycastHit> RaycastService::RaycastAllFromScreen(Vec2 screenPosition, float maxDistance,
                                                             LayerMask mask) const {
  return _physics.RaycastAll(_cameras.Main().ScreenPointToRay(screenPosition), maxDistance, mask);
}

int RaycastService::RaycastAllFromScreenNonAlloc(Vec2 screenPosition,
                                                 std::span<RaycastHit> hitsBuffer,
                                                 float maxDistance, LayerMask mask) const {
  const std::vector<RaycastHit> hits = RaycastAllFromScreen(screenPosition, maxDistance, mask);
  // The smaller size bounds the copy: ten hits and a buffer of four give 4, and an empty buffer
  // gives 0. Hits beyond the buffer are dropped.
  const std::size_t count = std::min(hits.size(), hitsBuffer.size());
  std::copy_n(hits.begin(), count, hitsBuffer.begin());
  return static_cast<int>(count);
}

}  // namespace smithereens
