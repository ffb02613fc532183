/*
 * Turns the total of experience into a player level and the share of the way to the next one.
 * Follow runs once from Initialize and again for each change the service reports; it stores a new
 * level first, then tells analytics and the listeners.
 */
#include "progression/experience/experience_level.h"

#include "core/helpers/saturate.h"
#include "core/profile/extended_user_profile.h"
#include "progression/experience/experience_config.h"
#include "progression/experience/experience_data.h"
#include "progression/experience/experience_service.h"
#include "services/analytics/game_analytics.h"

namespace smithereens {

ExperienceLevel::ExperienceLevel(const ExperienceConfig& config, IExperienceService& experience,
                                 ExtendedUserProfile& profile, GameAnalytics& analytics)
    : _config(config),
      _experience(experience),
      _data(profile.Experience()),
      _analytics(analytics) {}

void ExperienceLevel::Initialize() {
  _level = std::max(_data.Level(), 1);
  Listen(_experience.OnExperienceChange, [this](int experience) { Follow(experience); });
  Follow(_experience.Experience());
}

void ExperienceLevel::Follow(int experience) {
  const int step = _config.levelExperience;
  // With a step of 100, a total of 250 is worth level 3, yet a player at level 1 only reaches 2
  // now, and the percent becomes 0.5. A step of 0 leaves the worth at 1.
  const int worth = step > 0 ? SaturatedSum(experience / step, 1) : 1;
  if (_level < worth) {
    _data.SetLevel(++_level);
    _analytics.SendLevelUpEvent();
    OnLevelUp(_level);
  }
  _levelPercent = step > 0 ? static_cast<float>(experience % step) / static_cast<float>(step) : 0;
  OnPercentChange(_levelPercent);
}

}  // namespace smithereens
