/*
 * Decides which of a segment's fragments a hit may damage, and reports the outcome. The public
 * damage calls pick a fragment by closeness, at random or directly, and CanDamageFragment has the
 * final word. A successful call raises OnSegmentChange once, after the damage is done, and a
 * fragment that breaks off is passed on through FragmentDetached.
 */
#include "puppet/body/body_segment.h"

#include <limits>

#include "engine/scene/scene_object.h"

namespace smithereens {

void BodySegment::Validate() {
  fragments = Object().FindAllInChildren<BodyFragment>();
  for (const auto& fragment : fragments) fragment->Validate();
}

void BodySegment::OnCreate() {
  for (const auto& fragment : fragments) {
    Listen(fragment->Deatached, [this](BodyFragment& detached) {
      FragmentDetached(detached);
      // The count changes after FragmentDetached, so its listeners run before the loss is counted,
      // while those of OnSegmentChange run after it.
      ++_detachedFragmentsCount;
    });
  }
}

BodyFragment* BodySegment::TryDamageClosestFragment(Vec3 point, bool resetFragmentCooldown) {
  return TryDamage(FindClosestFragment(point), resetFragmentCooldown);
}

BodyFragment* BodySegment::TryDamageRandomFragment(bool resetFragmentCooldown) {
  if (_ignoreDamage || fragments.empty()) return nullptr;
  // One draw only: if it falls on a detached or cooling fragment, nothing is damaged.
  return TryDamage(fragments[Random().Range(0, FragmentsCount())].Get(), resetFragmentCooldown);
}

bool BodySegment::TryDamageClosestFragments(Vec3 point, int count, bool resetFragmentCooldown) {
  bool damaged = false;
  for (int pass = 0; pass < count; ++pass) {
    // Searched afresh on each pass. A fragment just hit is normally cooling down, so the next
    // closest follows; with the cooldown reset, the same one can be hit again until it breaks off.
    BodyFragment* fragment = FindClosestFragment(point);
    if (!CanDamageFragment(fragment)) break;
    fragment->Damage(resetFragmentCooldown);
    damaged = true;
  }
  if (damaged) OnSegmentChange();
  return damaged;
}

bool BodySegment::TryDamageFragment(BodyFragment& fragment) {
  return TryDamage(&fragment, false) != nullptr;
}

void BodySegment::Restore() {
  for (const auto& fragment : fragments) fragment->Restore();
  _detachedFragmentsCount = 0;
  OnSegmentChange();
}

void BodySegment::Dispose() {
  for (const auto& fragment : fragments) fragment->Dispose();
  fragments.clear();
  _detachedFragmentsCount = 0;
}

void BodySegment::Tick() {
  // Cooldowns stand still too while damage is ignored.
  if (_ignoreDamage) return;
  for (const auto& fragment : fragments) fragment->Tick();
}

bool BodySegment::CanDamageFragment(const BodyFragment* fragment) const {
  // A fragment that belongs to another segment is refused, even if it is in this one's list.
  return !_ignoreDamage && fragment && fragment->segment.Get() == this && fragment->IsAttached() &&
         !fragment->IsDamageCooldown();
}

BodyFragment* BodySegment::FindClosestFragment(Vec3 point) const {
  BodyFragment* closest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const auto& fragment : fragments) {
    if (!CanDamageFragment(fragment.Get())) continue;
    const float distance = DistanceSquared(point, fragment->Position());
    // Squares keep the order of distances; on a tie the earlier fragment stays.
    if (distance >= least) continue;
    least = distance;
    closest = fragment.Get();
  }
  return closest;
}

BodyFragment* BodySegment::TryDamage(BodyFragment* fragment, bool resetFragmentCooldown) {
  if (!CanDamageFragment(fragment)) return nullptr;
  fragment->Damage(resetFragmentCooldown);
  OnSegmentChange();
  return fragment;
}

}  // namespace smithereens
