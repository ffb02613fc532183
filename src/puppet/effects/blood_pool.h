#pragma once

#include "engine/scene/component.h"
#include "puppet/effects/fx_id.h"

namespace smithereens {

class IFxFactory;
class IPuppetHealth;
class PuppetRoot;

// Leaves a puddle on the ground under the puppet when its health changes.
class SpawnBloodUnderPuppetAfterDamage final : public Component {
 public:
  void Construct(IFxFactory& fxFactory, IPuppetHealth& health);
  void Start() override;
  void Update() override;

  bool IsCooldown() const { return _cooldownTime > 0; }
  void SetCooldown() { _cooldownTime = cooldown; }

  FxId fxId = FxId::BloodPool;
  Ref<PuppetRoot> root;
  float cooldown = 0;  // Seconds.

 private:
  void Spill();

  IFxFactory* _fxFactory = nullptr;
  IPuppetHealth* _health = nullptr;
  float _cooldownTime = 0;
};

}  // namespace smithereens
