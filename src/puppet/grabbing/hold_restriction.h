#pragma once

#include <memory>
#include <vector>

#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class IPuppetHealth;
class IWeaponService;
struct WeaponsLibrary;

// One reason why the puppet may not be grabbed.
class IRestrictionCondition : public IInitializable {
 public:
  virtual bool IsRestricted() const = 0;

  Event<> OnRestrictionChange;  // Whenever the answer may have changed.
};

// All the reasons together.
class IPuppetHoldRestriction : public IRestrictionCondition {};

// The current weapon needs the held finger for itself.
class WeaponRestriction final : public IRestrictionCondition, public Owner {
 public:
  WeaponRestriction(IWeaponService& weapons, const WeaponsLibrary& library)
      : _weapons(weapons), _library(library) {}

  void Initialize() override;
  bool IsRestricted() const override;

 private:
  IWeaponService& _weapons;
  const WeaponsLibrary& _library;
};

// The puppet has no health left.
class HealthRestriction final : public IRestrictionCondition, public Owner {
 public:
  explicit HealthRestriction(IPuppetHealth& health) : _health(health) {}

  void Initialize() override;
  bool IsRestricted() const override;

 private:
  IPuppetHealth& _health;
};

class PuppetHoldRestriction final : public IPuppetHoldRestriction, public Owner {
 public:
  PuppetHoldRestriction(IWeaponService& weapons, const WeaponsLibrary& library);

  void Initialize() override;
  bool IsRestricted() const override;

 private:
  std::vector<std::unique_ptr<IRestrictionCondition>> _restrictionConditions;
};

}  // namespace smithereens
