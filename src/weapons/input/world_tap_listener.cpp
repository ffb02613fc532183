/*
 * Casts a ray from each tap's screen position, limited by tapDistance and tapWorldMask, and passes
 * on the hit; Construct must come before Start.
 */
#include "weapons/input/world_tap_listener.h"

#include "weapons/cameras/camera_services.h"
#include "weapons/input/gestures.h"

namespace smithereens {

void WorldTapListener::Construct(InputTapService& taps, IRaycastService& raycasts) {
  _taps = &taps;
  _raycasts = &raycasts;
}

void WorldTapListener::Start() {
  Listen(_taps->OnTap, [this](Vec2 position) {
    const auto hit = _raycasts->RaycastFromScreen(position, tapDistance, tapWorldMask);
    if (hit) OnWorldTap(*hit);
  });
}

}  // namespace smithereens
