#pragma once

#include <optional>

#include "engine/base/owner.h"
#include "puppet/death/death_pipeline_step.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class ExtendedUserProfile;
class IPuppetDeathListener;
class IUnlockListener;
class IWeaponUnlockService;
class IWindowService;
class RouletteData;
struct RoulettePromotionConfig;
struct WeaponPromotionConfig;

// An offer that takes the place of the knock-out window. Its own window revives the puppet.
class BasePromotion : public IDeathPipelineStep, public Owner {
 public:
  bool StopAfterComplete() const final { return true; }

 protected:
  static constexpr int promoCooldown = 10;  // Seconds, shared by all promotions.

  explicit BasePromotion(ExtendedUserProfile& profile) : _profile(profile) {}

  bool IsPromoCooldownOver() const;
  void AddPromotionCooldown();

 private:
  ExtendedUserProfile& _profile;
};

// Offers the next locked weapon for an advertisement.
class WeaponPromotionAfterDeath final : public BasePromotion {
 public:
  WeaponPromotionAfterDeath(IWindowService& windows, IPuppetDeathListener& deaths,
                            IWeaponUnlockService& weapons, const WeaponPromotionConfig& config,
                            ExtendedUserProfile& profile)
      : BasePromotion(profile),
        _windows(windows),
        _deaths(deaths),
        _weapons(weapons),
        _config(config) {}

  bool IsAvailable() const override;
  void Complete() override;

 private:
  std::optional<WeaponId> FindNextLocked() const;

  IWindowService& _windows;
  IPuppetDeathListener& _deaths;
  IWeaponUnlockService& _weapons;
  const WeaponPromotionConfig& _config;
};

// The weapon offer's place in the pipeline: completing it is safe when there is nothing to offer.
class WeaponOrUnlockAllPromotionAfterDeath final : public IDeathPipelineStep {
 public:
  WeaponOrUnlockAllPromotionAfterDeath(IWindowService& windows, IPuppetDeathListener& deaths,
                                       IWeaponUnlockService& weapons,
                                       const WeaponPromotionConfig& config,
                                       ExtendedUserProfile& profile)
      : _weaponPromotion(windows, deaths, weapons, config, profile) {}

  bool StopAfterComplete() const override { return true; }
  bool IsAvailable() const override { return _weaponPromotion.IsAvailable(); }
  void Complete() override;

 private:
  WeaponPromotionAfterDeath _weaponPromotion;
};

// Offers a spin of the roulette, free at first. It starts the cooldown but does not wait for it.
class RoulettePromotionAfterDeath final : public BasePromotion {
 public:
  RoulettePromotionAfterDeath(ExtendedUserProfile& profile, IPuppetDeathListener& deaths,
                              const RoulettePromotionConfig& config, IWindowService& windows,
                              IUnlockListener& unlocks);

  bool IsAvailable() const override;
  void Complete() override;

 private:
  Task<> ShowAndCount();

  RouletteData& _roulette;
  IPuppetDeathListener& _deaths;
  const RoulettePromotionConfig& _config;
  IWindowService& _windows;
  IUnlockListener& _unlocks;
};

}  // namespace smithereens
