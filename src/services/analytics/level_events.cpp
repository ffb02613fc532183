#include "services/analytics/level_events.h"

#include "core/flow/level_loader.h"
#include "core/helpers/saturate.h"
#include "core/profile/user_profile.h"
#include "services/analytics/game_events.h"

namespace smithereens {

AnalyticsParameters StartLevelEventPayload::Get() const {
  return {{Parameters::LevelNumber, _level.LoadedLevelNumber() + 1},
          {Parameters::LevelCount, SaturatedSum(_profile.Level(), 1)},
          {Parameters::LevelRandom, _level.RandomLevel()}};
}

AnalyticsParameters FinishLevelEventPayload::Get() const {
  AnalyticsParameters parameters = StartLevelEventPayload::Get();
  parameters.emplace_back(Parameters::Result, _profile.LastLevelResult().value_or(""));
  parameters.emplace_back(Parameters::Time, _profile.GetTimeNow() - _profile.StartLevelTime());
  parameters.emplace_back(Parameters::Progress, _profile.LastLevelProgress());
  return parameters;
}

}  // namespace smithereens
