/*
 * Follows the current puppet through the load and unload signals. A change of health goes from the
 * puppet's BodyHealth through PuppetHealth to PuppetDeathListener, which turns it into deaths and
 * counts them in the profile's data.
 */
#include "puppet/lifecycle/puppet_status.h"

#include <utility>

#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "puppet/body/body_health.h"
#include "puppet/lifecycle/puppet_data.h"
#include "puppet/lifecycle/puppet_root.h"

namespace smithereens {

void PuppetInfo::Initialize() {
  Listen(_signals.On<PuppetLoadSignal>(), [this](const PuppetLoadSignal& signal) {
    _root = signal.Root;
    OnPuppetChanged();
  });
}

template <class Part>
Part* PuppetInfo::PartOf(Ref<Part> PuppetRoot::*part) const {
  // The member pointer picks the part, so the check for a missing puppet is written once for all
  // the getters that use it.
  return _root ? ((*_root).*part).Get() : nullptr;
}

MuscleController* PuppetInfo::Master() const { return PartOf(&PuppetRoot::master); }
PuppetPhysicRoot* PuppetInfo::PhysicRoot() const { return PartOf(&PuppetRoot::physicRoot); }
PuppetRenderRoot* PuppetInfo::RenderRoot() const { return PartOf(&PuppetRoot::renderRoot); }
PuppetFx* PuppetInfo::PuppetFx() const { return PartOf(&PuppetRoot::puppetFx); }
PuppetAnimator* PuppetInfo::PuppetAnimator() const { return PartOf(&PuppetRoot::animator); }
PuppetBody* PuppetInfo::PuppetBody() const { return PartOf(&PuppetRoot::body); }
float PuppetInfo::Health() const { return _root ? _root->Health().Health() : 1; }

void PuppetHealth::Initialize() {
  Listen(_signals.On<PuppetLoadSignal>(), [this](const PuppetLoadSignal& signal) {
    _relay = signal.Root->Health().OnHealthChange.Subscribe(
        [this](float percent) { OnHealthChange(percent); });
  });
  // The factory fires the unload signal before it disposes of the body, so nothing that happens to
  // the old puppet's health from then on is passed on.
  Listen(_signals.On<PuppetUnloadSignal>(), [this](const PuppetUnloadSignal&) { _relay.Reset(); });
}

PuppetDeathListener::PuppetDeathListener(IPuppetHealth& health, ExtendedUserProfile& profile)
    : _health(health), _data(profile.PuppetData()) {}

void PuppetDeathListener::Initialize() {
  Listen(_health.OnHealthChange, [this](float percent) { Judge(percent); });
}

int PuppetDeathListener::TotalDeathsCount() const { return _data.DeathCount(); }

void PuppetDeathListener::Judge(float percent) {
  // Stores the new state and returns the old one, so only the step from alive to dead counts:
  // health of 0.4, 0, 0, 0.5, 0 makes two deaths.
  const bool wasDead = std::exchange(_isDeath, percent == 0);
  if (!_isDeath || wasDead) return;
  _data.IncreaseDeathCount();
  OnPuppetDeath();
}

}  // namespace smithereens
