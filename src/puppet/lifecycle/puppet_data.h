#pragma once

#include "core/helpers/saturate.h"
#include "core/saves/saveable.h"

namespace smithereens {

// What has befallen all puppets since the first start.
class PuppetData final : public SaveableBase {
 public:
  std::string_view SavedType() const override { return "Game.Puppet.Data.PuppetData, Smithereens"; }

  void Describe(Archive& archive) override {
    archive.Member("puppet_death_count", _deathCount);
    archive.Member("puppet_revive_count", _reviveCount);
  }

  int DeathCount() const { return _deathCount; }
  void IncreaseDeathCount() { CountUp(_deathCount); }

  // Restarts from the HUD.
  int ReviveCount() const { return _reviveCount; }
  void IncreaseReviveCount() { CountUp(_reviveCount); }

 private:
  int _deathCount = 0;
  int _reviveCount = 0;
};

}  // namespace smithereens
