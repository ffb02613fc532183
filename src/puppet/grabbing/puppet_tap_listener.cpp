/*
 * Each tap casts a ray up to 30 units long that looks for the puppet's body layer alone. A miss
 * raises one event; a hit raises the screen event, then the world one.
 */
#include "puppet/grabbing/puppet_tap_listener.h"

#include "core/helpers/layers.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/input/input_services.h"

namespace smithereens {
namespace {

constexpr float kTapReach = 30;

}  // namespace

void PuppetTapListener::Initialize() {
  Listen(_taps.OnTap, [this](Vec2 tap) { Sort(tap); });
}

void PuppetTapListener::Sort(Vec2 tap) {
  const auto hit = _raycasts.RaycastFromScreen(tap, kTapReach, LayerMaskUtility::PuppetBody());
  if (!hit) return OnNonPuppetTap();
  OnPuppetTapScreen(tap);
  OnPuppetTapWorld(hit->point);
}

}  // namespace smithereens
