/*
 * Tells calendar time as the start plus the advanced seconds, rounded to ticks.
 */
#include "engine/base/clock.h"

namespace smithereens {

UtcTime VirtualClock::Now() const {
  return start + std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(_uptime));
}

}  // namespace smithereens
