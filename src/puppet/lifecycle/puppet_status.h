/*
 * Declares three services that outlast any single puppet, so that listeners need not subscribe
 * again for each character. PuppetInfo holds the current root, PuppetHealth reads the health
 * through it and relays its changes, and PuppetDeathListener judges those changes. Each hears
 * nothing until its Initialize has run.
 */
#pragma once

#include "engine/base/owner.h"
#include "engine/inject/steps.h"
#include "puppet/lifecycle/puppet_services.h"

// The services that follow the current puppet from one character to the next.
namespace smithereens {

class ExtendedUserProfile;
class PuppetData;
class SignalBus;

class PuppetInfo final : public IPuppetInfo, public IInitializable, public Owner {
 public:
  explicit PuppetInfo(SignalBus& signals) : _signals(signals) {}

  void Initialize() override;

  bool PuppetExist() const override { return static_cast<bool>(_root); }
  PuppetRoot* Root() const override { return _root.Get(); }
  MuscleController* Master() const override;
  PuppetPhysicRoot* PhysicRoot() const override;
  PuppetRenderRoot* RenderRoot() const override;
  smithereens::PuppetFx* PuppetFx() const override;
  smithereens::PuppetAnimator* PuppetAnimator() const override;
  smithereens::PuppetBody* PuppetBody() const override;
  float Health() const override;

 private:
  template <class Part>
  Part* PartOf(Ref<Part> PuppetRoot::*part) const;

  SignalBus& _signals;
  // Set by the load signal; before the first one the parts are null and the health is 1.
  Ref<PuppetRoot> _root;
};

class PuppetHealth final : public IPuppetHealth, public IInitializable, public Owner {
 public:
  PuppetHealth(SignalBus& signals, IPuppetInfo& puppet) : _signals(signals), _puppet(puppet) {}

  void Initialize() override;
  float Health() const override { return _puppet.Health(); }

 private:
  SignalBus& _signals;
  IPuppetInfo& _puppet;
  // The link to the current puppet's health event, renewed at each load and cut at unload.
  Subscription _relay;
};

class PuppetDeathListener final : public IPuppetDeathListener, public IInitializable, public Owner {
 public:
  PuppetDeathListener(IPuppetHealth& health, ExtendedUserProfile& profile);

  void Initialize() override;
  bool IsDeath() const override { return _isDeath; }
  int TotalDeathsCount() const override;

 private:
  void Judge(float percent);

  IPuppetHealth& _health;
  // Belongs to the profile, which must outlive this listener.
  PuppetData& _data;
  // The state at the last health change, kept so that a repeated 0 is not a second death.
  bool _isDeath = false;
};

}  // namespace smithereens
