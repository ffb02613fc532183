/*
 * Converts moments to Unix counts and lengths in seconds to clock-style text, with the float
 * version truncating to whole seconds before it shares the integer formatting.
 */
#include "core/helpers/time_extensions.h"

#include <fmt/core.h>

#include <cstdlib>

namespace smithereens {

using std::chrono::duration_cast;

UnixSeconds DateTimeExtensions::UnixTimeToSeconds(UtcTime time) {
  return duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::int64_t DateTimeExtensions::NowUnixWithMillis(UtcTime time) {
  return duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::string TimeExtensions::GetTimeFromSeconds(int seconds) {
  // The sign is dropped, so -65 reads "00:01:05".
  const int span = std::abs(seconds);
  // 90061 seconds are 25:01:01, and the remainder by 24 makes that "01:01:01".
  return fmt::format("{:02}:{:02}:{:02}", span / 3600 % 24, span / 60 % 60, span % 60);
}

std::string TimeExtensions::ToHoursMinutesSeconds(float seconds) {
  return GetTimeFromSeconds(static_cast<int>(seconds));
}

}  // namespace smithereens
