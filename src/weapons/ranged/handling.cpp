/*
 * Moves held objects by writing their local transform, as a kick after a shot or as a steady sway.
 */
#include "weapons/ranged/handling.h"

#include <cmath>

namespace smithereens {

void KickOnFire::OnCreate() {
  Listen(ammunitionFire->OnFire, [this] {
    _return.Kill();
    Show(1);
    const auto apply = [this](float share) { Show(1 - share); };
    _return = Tween(
        GetWorld(), *this, kick.duration, [] {}, apply);
    // OutBack runs past 1 before it settles, so Show gets a small negative share and the part
    // swings beyond its rest.
    _return.SetDelay(kick.pause).SetEase(Ease::OutBack);
  });
}

void KickOnFire::Show(float share) {
  Object().SetLocalPosition(kick.offset * share);
  Object().SetLocalRotation(FromEuler(kick.angles * share));
  Object().SetLocalScale(Lerp(Vec3(1), kick.scale, share));
}

void HandSway::Update() {
  // Both sines complete whole cycles in a period, so wrapping the time causes no jump.
  _time = std::fmod(_time + DeltaTime(), period);
  const float angle = 2 * kPi * _time / period;
  Object().SetLocalPosition(Vec3(reach * Vec2(std::sin(angle), std::sin(2 * angle)), 0));
}

}  // namespace smithereens
