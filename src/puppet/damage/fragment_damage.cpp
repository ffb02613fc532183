/*
 * Finds the fragment on the touched object and asks its segment to damage it; damage that was
 * accepted goes out as an event. The counting component calls the two halves separately, so that
 * it can count in between.
 */
#include "puppet/damage/fragment_damage.h"

#include "puppet/body/body_segment.h"

namespace smithereens {

bool FragmentDamage::DamageFragment(const Collider& other) const {
  const BodyFragment* fragment = TryDamageFragment(other);
  if (fragment) ReportDamage(*fragment);
  return fragment != nullptr;
}

BodyFragment* FragmentDamage::TryDamageFragment(const Collider& other) const {
  auto* fragment = other.Object().Find<BodyFragment>();
  return fragment && fragment->Segment().TryDamageFragment(*fragment) ? fragment : nullptr;
}

void FragmentDamage::ReportDamage(const BodyFragment& fragment) const {
  damageEvent->Fire(fragment.Position());
}

void DamageFragmentsWithCounter::Update() {
  if (!IsCooldown()) return;
  _cooldownTime -= DeltaTime();
  // True only in the frame in which the pause runs out, so each pause clears the count once.
  if (!IsCooldown()) _damageCount = 0;
}

// The count already includes the damage that the event reports.
void DamageFragmentsWithCounter::WhileTriggerStay(Collider& other) {
  if (!CanDamage()) return;
  const BodyFragment* fragment = TryDamageFragment(other);
  if (!fragment) return;
  ++_damageCount;
  ReportDamage(*fragment);
  // With a count of 2 and a pause of 1 second, the second damage starts the pause, and contacts
  // are turned away until Update clears the count.
  if (!CanDamage()) _cooldownTime = cooldownPeriod;
}

}  // namespace smithereens
