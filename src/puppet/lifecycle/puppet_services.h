#pragma once

#include "engine/base/event.h"
#include "progression/characters/character_id.h"

namespace smithereens {

class MuscleController;
class PuppetAnimator;
class PuppetBody;
class PuppetFx;
class PuppetPhysicRoot;
class PuppetRenderRoot;
class PuppetRoot;

// The current puppet and its parts. The parts are null while there is no puppet.
class IPuppetInfo {
 public:
  virtual ~IPuppetInfo() = default;

  virtual bool PuppetExist() const = 0;
  virtual PuppetRoot* Root() const = 0;
  virtual MuscleController* Master() const = 0;
  virtual PuppetPhysicRoot* PhysicRoot() const = 0;
  virtual PuppetRenderRoot* RenderRoot() const = 0;
  virtual smithereens::PuppetFx* PuppetFx() const = 0;
  virtual smithereens::PuppetAnimator* PuppetAnimator() const = 0;
  virtual smithereens::PuppetBody* PuppetBody() const = 0;

  // 0..1; 1 while there is no puppet.
  virtual float Health() const = 0;

  // The new puppet has not been placed yet, but its health can be read.
  Event<> OnPuppetChanged;
};

// The health of whichever puppet is current, 0..1.
class IPuppetHealth {
 public:
  virtual ~IPuppetHealth() = default;

  virtual float Health() const = 0;

  // On every damage, and once for each segment of a restore; not when the puppet is replaced.
  Event<float> OnHealthChange;
};

// The puppet is dead from when its health reaches 0 until it rises again.
class IPuppetDeathListener {
 public:
  virtual ~IPuppetDeathListener() = default;

  virtual bool IsDeath() const = 0;

  // Of every puppet since the first start.
  virtual int TotalDeathsCount() const = 0;

  Event<> OnPuppetDeath;  // The count already includes this death.
};

class IPuppetFactory {
 public:
  virtual ~IPuppetFactory() = default;

  // Replaces the current puppet. The caller places the new one.
  virtual PuppetRoot& Create(CharacterId id) = 0;
};

}  // namespace smithereens
