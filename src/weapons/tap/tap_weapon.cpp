/*
 * Turns a tap into damage and a shove. The two are aimed separately, with their own reach and
 * layers, so a tap may do one without the other. Both go through Aim, which tries the offset
 * position before the tap itself.
 */
#include "weapons/tap/tap_weapon.h"

#include "core/helpers/layers.h"
#include "core/profile/extended_user_profile.h"
#include "progression/promotions/ko_data.h"
#include "puppet/body/body_segment.h"
#include "puppet/damage/damage_event.h"
#include "weapons/cameras/camera_services.h"
#include "weapons/effects/body_effects.h"
#include "weapons/input/input_services.h"

namespace smithereens {
namespace {

constexpr float kDamageReach = 50;
constexpr float kPushReach = 30;

}  // namespace

void FireForTapWeapon::Construct(IRaycastService& raycasts, IInputTapService& taps,
                                 ExtendedUserProfile& profile) {
  _raycasts = &raycasts;
  _taps = &taps;
  _knockOuts = &profile.KoData();
}

void FireForTapWeapon::Start() {
  Listen(_taps->OnTap, [this](Vec2 tap) {
    Damage(tap);
    Push(tap);
  });
}

void FireForTapWeapon::Damage(Vec2 tap) {
  Ray ray;
  const auto hit = Aim(ray, tap, kDamageReach, LayerMaskUtility::BodySegment());
  BodySegment* segment = hit ? hit->object->Find<BodySegment>() : nullptr;
  if (!segment) return;
  // Both the search for fragments and the damage event use this point, moved out from the surface
  // along its normal.
  const Vec3 point = hit->point + hit->normal;
  // With untilKO at 2, taps are strong at counts of 0 and 1, and ordinary from 2 on.
  const bool strong = _knockOuts->KoWindowShowCount() < untilKO;
  const bool damaged = strong ? segment->TryDamageClosestFragments(point, multiply, true)
                              : segment->TryDamageClosestFragment(point, false) != nullptr;
  // A tap that hits a segment but damages nothing fires no event.
  if (damaged) damageEvent->Fire(point);
}

void FireForTapWeapon::Push(Vec2 tap) {
  Ray ray;
  const auto hit = Aim(ray, tap, kPushReach, LayerMaskUtility::PuppetBody());
  // The shove follows the line of sight through the screen, not the surface normal.
  if (hit) PushPuppet(hit->rigidbody.Get(), unPinValue, ray.direction * physicHitForce);
}

std::optional<RaycastHit> FireForTapWeapon::Aim(Ray& ray, Vec2 tap, float distance,
                                                LayerMask mask) const {
  const auto hit = _raycasts->RaycastFromScreen(ray, tap + tapOffset, distance, mask);
  // The second cast reuses `ray`, so after a fallback the caller gets the direction of the cast
  // that gave the result.
  return hit ? hit : _raycasts->RaycastFromScreen(ray, tap, distance, mask);
}

}  // namespace smithereens
