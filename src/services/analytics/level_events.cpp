/*
 * Builds the parameters for the start and the finish of a level from the profile and the level
 * data provider. The finish payload extends the start payload's list, so a key added there appears
 * in both events.
 */
#include "services/analytics/level_events.h"

#include <algorithm>
#include <limits>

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

// The qualified call runs the base version; an unqualified Get would call itself without end.
AnalyticsParameters FinishLevelEventPayload::Get() const {
  AnalyticsParameters parameters = StartLevelEventPayload::Get();
  // A missing result does not drop the key: the fallback is sent instead.
  parameters.emplace_back(Parameters::Result, _profile.LastLevelResult().value_or(""));
  // Seconds, which the analytics take as an int.
  const UnixSeconds played = _profile.GetTimeNow() - _profile.StartLevelTime();
  // Clamps before the cast, so a huge difference cannot wrap. A start of 1000 and a present of
  // 1090 give 90; a clock set back gives a negative time, which is sent as it is.
  parameters.emplace_back(Parameters::Time, static_cast<int>(std::clamp<UnixSeconds>(
                                                played, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max())));
  parameters.emplace_back(Parameters::Progress, _profile.LastLevelProgress());
  return parameters;
}

}  // namespace smithereens
