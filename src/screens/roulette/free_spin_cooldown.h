#pragma once

#include "engine/inject/steps.h"

namespace smithereens {

class ExtendedUserProfile;
class World;

// The wait for the gallery's next free spin, in seconds.
class IRouletteFreeSpinCooldown {
 public:
  virtual ~IRouletteFreeSpinCooldown() = default;

  virtual bool IsCooldown() const = 0;
  virtual float Cooldown() const = 0;
  virtual void SetCooldown(float seconds) = 0;  // Never below 0.
};

// Counts the saved wait down by frame time, and by real time between two Game scenes.
class RouletteFreeSpinCooldown final : public IRouletteFreeSpinCooldown,
                                       public IInitializable,
                                       public ITickable {
 public:
  RouletteFreeSpinCooldown(ExtendedUserProfile& profile, World& world)
      : _profile(profile), _world(world) {}

  void Initialize() override;
  void Tick() override;

  bool IsCooldown() const override { return Cooldown() > 0; }
  float Cooldown() const override;
  void SetCooldown(float seconds) override;

 private:
  ExtendedUserProfile& _profile;
  World& _world;
};

}  // namespace smithereens
