/*
 * Spends a strike's damage passes on the segment found on the collision's object, then reports the
 * place once. Without a segment or a contact point nothing happens.
 */
#include "puppet/damage/segment_damage.h"

#include <utility>

#include "puppet/body/body_segment.h"

namespace smithereens {

void SegmentDamage::DamageSegment(const Collision& collision) const {
  auto* segment = collision.object->Find<BodySegment>();
  if (!segment || collision.contacts.empty()) return;

  // Searching from outside the body finds the outermost fragment; the rest gather around that.
  Vec3 point = collision.contacts.front().point + collision.contacts.front().normal;
  bool damaged = false;
  for (int pass = 0; pass < fragmentsCount; ++pass) {
    const BodyFragment* fragment =
        damageClosest ? segment->TryDamageClosestFragment(point, resetFragmentsCooldown)
                      : segment->TryDamageRandomFragment(resetFragmentsCooldown);
    // std::exchange yields the old flag, so the first success alone moves the point; a pass that
    // returns null leaves it where it was.
    if (fragment && !std::exchange(damaged, true)) point = fragment->Position();
  }
  if (damaged) damageEvent->Fire(point);
}

}  // namespace smithereens
