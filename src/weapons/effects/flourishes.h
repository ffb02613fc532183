#pragma once

#include "weapons/contacts/damage_actions.h"

// Touches that only make a weapon look alive.
namespace smithereens {

class ParticleSystem;

// Plays one of the weapon's own effects where it did damage.
class PlayParticleAfterDamage final : public DoAfterDamageWithCooldown {
 public:
  Ref<ParticleSystem> particle;

 private:
  void AfterDamageWithCooldown(Vec3 position) override;
};

// Bobs its object about the place where it starts.
class Bobbing final : public Component {
 public:
  void Start() override;
  void Update() override;

  Vec3 reach{0, 0.04f, 0};
  float period = 2;  // Seconds.
  float phase = 0;   // Share of the period.

 private:
  Vec3 _home;
};

// Its object springs up from nothing.
class PopIn final : public Component {
 public:
  void OnCreate() override;

  float duration = 0.3f;  // Seconds.
  float fromScale = 0.01f;
};

}  // namespace smithereens
