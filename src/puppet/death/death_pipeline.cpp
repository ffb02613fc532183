/*
 * Builds a fixed list of steps and walks it from the front at each death event. A step is asked
 * whether it is available, then completed, and may then end the walk. Nothing runs until
 * Initialize has subscribed to the event.
 */
#include "puppet/death/death_pipeline.h"

#include "progression/promotions/promotion_steps.h"
#include "puppet/death/death_steps.h"
#include "puppet/lifecycle/puppet_services.h"

namespace smithereens {

PuppetDeathPipeline::PuppetDeathPipeline(IPuppetDeathListener& deaths, IWindowService& windows,
                                         PuppetDeathCommand& death, PuppetDeathFxCommand& deathFx,
                                         IFxFactory& effects, IPuppetInfo& puppet,
                                         ExtendedUserProfile& profile, IUnlockListener& unlocks,
                                         IWeaponUnlockService& weapons,
                                         const WeaponPromotionConfig& weaponPromotion,
                                         const RoulettePromotionConfig& roulettePromotion)
    : _deaths(deaths) {
  // The order of these calls is the order of running. The death itself comes first, so a later
  // step that ends the walk cannot prevent it, though it does keep KOAfterDeath from running.
  _pipeline.push_back(std::make_unique<DefaultDeath>(death, deathFx));
  _pipeline.push_back(std::make_unique<WeaponOrUnlockAllPromotionAfterDeath>(
      windows, deaths, weapons, weaponPromotion, profile));
  _pipeline.push_back(std::make_unique<RoulettePromotionAfterDeath>(
      profile, deaths, roulettePromotion, windows, unlocks));
  _pipeline.push_back(std::make_unique<KOAfterDeath>(windows, effects, puppet));
}

void PuppetDeathPipeline::Initialize() {
  Listen(_deaths.OnPuppetDeath, [this] { Run(); });
}

void PuppetDeathPipeline::Run() {
  for (const auto& step : _pipeline) {
    // A skipped step is not asked about stopping, so it cannot end the walk.
    if (!step->IsAvailable()) continue;
    step->Complete();
    if (step->StopAfterComplete()) return;
  }
}

}  // namespace smithereens
