#include "puppet/damage/fragment_damage.h"

#include "puppet/body/body_segment.h"

namespace smithereens {

bool FragmentDamage::DamageFragment(const Collider& other) const {
  auto* fragment = other.Object().Find<BodyFragment>();
  if (!fragment || !fragment->Segment().TryDamageFragment(*fragment)) return false;
  damageEvent->Fire(fragment->Position());
  return true;
}

void DamageFragmentsWithCounter::Update() {
  if (!IsCooldown()) return;
  _cooldownTime -= DeltaTime();
  if (!IsCooldown()) _damageCount = 0;
}

void DamageFragmentsWithCounter::WhileTriggerStay(Collider& other) {
  if (!CanDamage() || !DamageFragment(other)) return;
  ++_damageCount;
  if (!CanDamage()) _cooldownTime = cooldownPeriod;
}

}  // namespace smithereens
