#pragma once

#include "engine/base/owner.h"
#include "engine/inject/steps.h"

namespace smithereens {

class ExperienceData;
class ExtendedUserProfile;
class GameAnalytics;
class IExperienceService;
struct ExperienceConfig;

// The player's level. It follows the experience, by at most one step for each change.
class IExperienceLevel {
 public:
  virtual ~IExperienceLevel() = default;

  virtual int Level() const = 0;
  virtual float LevelPercent() const = 0;  // 0..1 of the way to the next level.

  Event<int> OnLevelUp;
  Event<float> OnPercentChange;
};

class ExperienceLevel final : public Owner, public IExperienceLevel, public IInitializable {
 public:
  ExperienceLevel(const ExperienceConfig& config, IExperienceService& experience,
                  ExtendedUserProfile& profile, GameAnalytics& analytics);

  void Initialize() override;
  int Level() const override { return _level; }
  float LevelPercent() const override { return _levelPercent; }

 private:
  void Follow(int experience);

  const ExperienceConfig& _config;
  IExperienceService& _experience;
  ExperienceData& _data;
  GameAnalytics& _analytics;
  int _level = 0;
  float _levelPercent = 0;
};

}  // namespace smithereens
