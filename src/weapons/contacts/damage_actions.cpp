/*
 * Connects damage and puppet taps to the actions of subclasses, at once or after a delay.
 */
#include "weapons/contacts/damage_actions.h"

#include "engine/scene/scene_object.h"
#include "puppet/grabbing/puppet_tap_listener.h"

namespace smithereens {

void DamageAction::Validate() {
  if (!damageEvent) damageEvent = Object().Find<DamageEvent>();
}

void DamageAction::Start() {
  Listen(damageEvent->OnDamage, [this](Vec3 position) { Trigger(position); });
}

// The position is taken by value, so the coroutine keeps its own copy through the wait.
Task<> DoAfterDamageWithDelay::ActLater(Vec3 position) {
  co_await Delay(delay);
  OnDamage(position);
}

void DoAfterPuppetTap::Start() {
  // Without an injected listener the component stays idle.
  if (!_puppetTapListener) return;
  Listen(_puppetTapListener->OnPuppetTapWorld, [this](Vec3 tap) { PuppetTapListener(tap); });
}

}  // namespace smithereens
