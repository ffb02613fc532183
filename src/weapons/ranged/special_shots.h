#pragma once

#include "core/flow/late_injection.h"
#include "weapons/contacts/damage_actions.h"

// The parts that only plasma, electricity and acid have.
namespace smithereens {

class IInputService;
class IPuppetInfo;
class ParticleSystem;

// At its first damage the shot swells, then shrinks to nothing and is gone.
class BfgAfterDamage final : public DoAfterDamage {
 public:
  Ref<SceneObject> root;
  Ref<SceneObject> scalePart;
  float maxScale = 0;
  float growthDuration = 0;  // Seconds.
  float reductionDuration = 0;
  bool processing = false;

 private:
  void OnDamage(Vec3) override;
};

// The puppet convulses and its skeleton flickers.
class AddElectricityEffectAfterDamage final : public LateInjectable<DoAfterDamage> {
 public:
  void Construct(IPuppetInfo& puppet) { _puppet = &puppet; }

 private:
  void OnDamage(Vec3) override;

  IPuppetInfo* _puppet = nullptr;
};

class EmmitParticleWhileHold final : public LateInjectable<> {
 public:
  void Construct(IInputService& input) { _input = &input; }
  void Update() override;

  Ref<ParticleSystem> particle;
  int particles = 0;  // In each frame.

 private:
  IInputService* _input = nullptr;
};

}  // namespace smithereens
