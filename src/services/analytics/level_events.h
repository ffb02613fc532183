#pragma once

#include "services/analytics/send_event_command.h"

namespace smithereens {

class ILevelAnalyticsDataProvider;
class UserProfile;

// Which level this is.
class StartLevelEventPayload : public IPayload {
 public:
  StartLevelEventPayload(const UserProfile& profile, const ILevelAnalyticsDataProvider& level)
      : _profile(profile), _level(level) {}

  AnalyticsParameters Get() const override;

 protected:
  const UserProfile& _profile;

 private:
  const ILevelAnalyticsDataProvider& _level;
};

// The same, then how it ended, how long it took and how far the player got.
class FinishLevelEventPayload final : public StartLevelEventPayload {
 public:
  using StartLevelEventPayload::StartLevelEventPayload;

  AnalyticsParameters Get() const override;
};

using SendStartLevelEventCommand = EventCommand<StartLevelEventPayload>;
using SendFinishLevelEventCommand = EventCommand<FinishLevelEventPayload>;

}  // namespace smithereens
