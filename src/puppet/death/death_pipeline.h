/*
 * Declares the object that ties a puppet's death to the steps that follow it. The constructor
 * takes what the steps need, Initialize hooks Run to the death event, and Run goes through the
 * steps.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/base/owner.h"
#include "engine/inject/steps.h"
#include "puppet/death/death_pipeline_step.h"

namespace smithereens {

class ExtendedUserProfile;
class IFxFactory;
class IPuppetDeathListener;
class IPuppetInfo;
class IUnlockListener;
class IWeaponUnlockService;
class IWindowService;
class PuppetDeathCommand;
class PuppetDeathFxCommand;
struct RoulettePromotionConfig;
struct WeaponPromotionConfig;

// Runs the after-death steps in order, inside the death's event. It waits for no window.
class PuppetDeathPipeline final : public IInitializable, public Owner {
 public:
  PuppetDeathPipeline(IPuppetDeathListener& deaths, IWindowService& windows,
                      PuppetDeathCommand& death, PuppetDeathFxCommand& deathFx, IFxFactory& effects,
                      IPuppetInfo& puppet, ExtendedUserProfile& profile, IUnlockListener& unlocks,
                      IWeaponUnlockService& weapons, const WeaponPromotionConfig& weaponPromotion,
                      const RoulettePromotionConfig& roulettePromotion);

  void Initialize() override;

 private:
  void Run();

  // Kept for Initialize to subscribe to, so the listener must outlive this object's use of it.
  IPuppetDeathListener& _deaths;
  // Owns the steps. It is filled in the constructor and keeps its order from then on.
  std::vector<std::unique_ptr<IDeathPipelineStep>> _pipeline;
};

}  // namespace smithereens
