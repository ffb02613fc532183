/*
 * Turns a weapon's root towards a raycast hit, either in one timed sweep after a tap or by a share
 * of the gap at each hold event.
 */
#include "weapons/ranged/aiming.h"

#include "weapons/cameras/camera_services.h"
#include "weapons/input/input_services.h"
#include "weapons/input/world_tap_listener.h"
#include "weapons/ranged/aim_marker.h"

namespace smithereens {

void RotateWeaponOnTap::Start() {
  Listen(worldTapListener->OnWorldTap, [this](const RaycastHit& hit) {
    // The old turn must stop first, or two routines would set the root's forward in the same
    // frame.
    _rotationRoutine.Stop();
    _rotationRoutine = StartRoutine(Turn(Normalize(hit.point - weaponRoot->Position())));
  });
}

Task<> RotateWeaponOnTap::Turn(Vec3 direction) {
  const Vec3 from = weaponRoot->Forward();
  for (float elapsed = 0; elapsed < rotationTime; elapsed += DeltaTime()) {
    weaponRoot->SetForward(Lerp(from, direction, elapsed / rotationTime));
    co_await NextFrame();
  }
}

void RotateWeaponWhileHoldWithRaycast::Construct(IInputService& input, IRaycastService& raycasts,
                                                 IPointerService& pointer) {
  _input = &input;
  _raycasts = &raycasts;
  _pointer = &pointer;
}

void RotateWeaponWhileHoldWithRaycast::Start() {
  Listen(_input->OnFingerHold, [this](Vec2) { Follow(); });
}

void RotateWeaponWhileHoldWithRaycast::Follow() {
  const Vec2 place = _pointer->PointerPosition();
  const auto hit = _raycasts->RaycastFromScreen(place, raycastDistance, layerMask);
  if (!hit) return;
  const Vec3 direction = Normalize(hit->point - weaponRoot->Position());
  // The blend starts from the current facing, so the gap shrinks by a share: at 0.15, 85% is left
  // after one call and about 72% after two.
  weaponRoot->SetForward(Lerp(weaponRoot->Forward(), direction, Clamp01(lerpSpeed)));
}

}  // namespace smithereens
