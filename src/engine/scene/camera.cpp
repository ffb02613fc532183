/*
 * Lists a camera among the live ones while it is enabled, and converts between the world and the
 * screen. The projection, the picking ray and the point conversions all take their extent from
 * HalfExtent, so they agree on what is in view.
 */
#include "engine/scene/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/world.h"

namespace smithereens {

void Camera::OnEnable() { GetWorld().System<LiveCameras>().all.push_back(this); }
void Camera::OnDisable() { std::erase(GetWorld().System<LiveCameras>().all, this); }

float Camera::Aspect() const {
  const Vec2 screen = GetWorld().ScreenSize();
  return screen.x / screen.y;
}

Mat4 Camera::View() const {
  // The conjugate is the inverse only while the rotation has unit length.
  const Quat inverse = glm::conjugate(Object().Rotation());
  return Compose(inverse * -Object().Position(), inverse);
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfExtent(nearPlane);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld(screen, nearPlane);
  return {origin, Normalize(ScreenToWorld(screen, farPlane) - origin)};
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float depth) const {
  // Maps pixels to -1..1: 200 on a screen 800 wide gives -0.5.
  const Vec2 fromCenter = screen / Vec2(GetWorld().ScreenSize()) * 2.f - 1.f;
  return Object().Position() + Object().Rotation() * Vec3(fromCenter * HalfExtent(depth), depth);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
  // At depth 0 a perspective extent is zero and could not be divided by.
  const Vec2 fromCenter = Vec2(local) / HalfExtent(local.z == 0 ? nearPlane : local.z);
  return {(fromCenter + 1.f) * 0.5f * Vec2(GetWorld().ScreenSize()), local.z};
}

Vec2 Camera::HalfExtent(float depth) const {
  const float height =
      orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
  // With a leastAspect of 1.5 and a square screen both sides grow 1.5 times, which keeps the width
  // of a 1.5 screen.
  return Vec2(Aspect(), 1) * height * std::max(1.f, leastAspect / Aspect());
}

}  // namespace smithereens
