#pragma once

#include "core/profile/extended_user_profile.h"
#include "core/session/time_data.h"
#include "engine/inject/steps.h"

namespace smithereens {

class ITimeService {
 public:
  virtual ~ITimeService() = default;

  // The last frame of the Game scene before this one, in this run or an earlier. Until the service
  // is initialised it still tells of the scene before that.
  virtual LocalDateTime LastSession() const = 0;
};

// Keeps the time of the Game scene's latest frame in the record.
class TimeService final : public ITimeService, public IInitializable, public ITickable {
 public:
  TimeService(ExtendedUserProfile& profile, const Clock& clock)
      : _data(profile.TimeData()), _clock(clock) {}

  LocalDateTime LastSession() const override { return _data.LastSession(); }
  void Initialize() override { _data.SetLastSession(_data.LastSavedTime()); }
  void Tick() override { _data.SetLastSavedTime(LocalDateTime::Now(_clock)); }

 private:
  TimeData& _data;
  const Clock& _clock;
};

}  // namespace smithereens
