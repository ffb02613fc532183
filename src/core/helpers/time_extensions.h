#pragma once

#include <cstdint>
#include <string>

#include "engine/base/clock.h"

namespace smithereens {

// A moment together with what the local clock made of it.
struct LocalDateTime {
  static LocalDateTime Now(const Clock& clock) { return {clock.Now(), clock.UtcOffset()}; }

  bool operator==(const LocalDateTime&) const = default;

  UtcTime utc;
  std::chrono::minutes offset{0};  // How far the local clock was ahead.
};

// A moment in whole seconds since 1970-01-01 00:00 UTC, which holds those past 2038 too.
using UnixSeconds = std::int64_t;

// Time since 1970-01-01 00:00 UTC, truncated towards zero.
namespace DateTimeExtensions {

UnixSeconds UnixTimeToSeconds(UtcTime time);
std::int64_t NowUnixWithMillis(UtcTime time);

}  // namespace DateTimeExtensions

// "01:02:05". Whole days are dropped.
namespace TimeExtensions {

std::string GetTimeFromSeconds(int seconds);
std::string ToHoursMinutesSeconds(float seconds);

}  // namespace TimeExtensions

}  // namespace smithereens
