#pragma once

#include "engine/base/owner.h"
#include "puppet/death/death_commands.h"
#include "puppet/death/death_pipeline_step.h"

namespace smithereens {

class AdsExtendedService;
class IWindowService;
class World;

// Base of the steps that run after every death and let the next one follow.
class UnconditionalDeathStep : public IDeathPipelineStep, public Owner {
 public:
  bool StopAfterComplete() const final { return false; }
  bool IsAvailable() const final { return true; }
};

// The death itself.
class DefaultDeath final : public UnconditionalDeathStep {
 public:
  DefaultDeath(PuppetDeathCommand& death, PuppetDeathFxCommand& deathFx)
      : _death(death), _deathFx(deathFx) {}

  void Complete() override;

 private:
  PuppetDeathCommand& _death;
  PuppetDeathFxCommand& _deathFx;
};

// Confetti and the knock-out window, which sees to the revival.
class KOAfterDeath final : public UnconditionalDeathStep {
 public:
  KOAfterDeath(IWindowService& windows, IFxFactory& effects, IPuppetInfo& puppet)
      : _windows(windows), _effects(effects), _puppet(puppet) {}

  void Complete() override;

 private:
  IWindowService& _windows;
  IFxFactory& _effects;
  IPuppetInfo& _puppet;
};

// A revival without a window: after a pause, and followed by an interstitial.
class DefaultRestore final : public UnconditionalDeathStep {
 public:
  DefaultRestore(PuppetRestoreCommand& restore, PuppetRestoreFxCommand& restoreFx,
                 AdsExtendedService& ads, World& world)
      : _restore(restore), _restoreFx(restoreFx), _ads(ads), _world(world) {}

  void Complete() override;

 private:
  PuppetRestoreCommand& _restore;
  PuppetRestoreFxCommand& _restoreFx;
  AdsExtendedService& _ads;
  World& _world;
};

}  // namespace smithereens
