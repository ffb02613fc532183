/*
 * Gives the steps their actions: some act at once through commands or effects, while the revival
 * is laid out as a timed sequence.
 */
#include "puppet/death/death_steps.h"

#include "core/helpers/placements.h"
#include "core/windows/window.h"
#include "engine/tween/tween.h"
#include "puppet/effects/fx_factory.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "services/ads/ads_extended_service.h"

namespace smithereens {

class KOWindow;

void DefaultDeath::Complete() {
  _death.Execute();
  _deathFx.Execute();
}

void KOAfterDeath::Complete() {
  _effects.Spawn(FxId::ConfettiGold, _puppet.RenderRoot()->Position());
  Spawn(_windows.Show<KOWindow>());
}

void DefaultRestore::Complete() {
  // The puppet is restored 2 seconds in, before its effect is spawned, and the interstitial is
  // requested another 2 seconds later, at 4.
  Sequence(_world, *this)
      .Wait(2)
      .Call([this] { _restore.Execute(); })
      .Call([this] { _restoreFx.Execute(); })
      .Wait(2)
      .Call([this] { _ads.ShowInterstitial(0.5f, PlacementsInterstitial::AdsDollDeath); });
}

}  // namespace smithereens
