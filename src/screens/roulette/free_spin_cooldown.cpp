#include "screens/roulette/free_spin_cooldown.h"

#include <algorithm>
#include <limits>

#include "core/profile/extended_user_profile.h"
#include "core/session/time_data.h"
#include "engine/scene/world.h"
#include "screens/roulette/roulette_data.h"

namespace smithereens {

void RouletteFreeSpinCooldown::Initialize() {
  // LastSession still tells of the scene before the last, whose frames have been counted. In
  // floating point, since two distant dates overflow the clock's own difference.
  using Seconds = std::chrono::duration<double>;
  const Seconds now = _world.GetClock().Now().time_since_epoch();
  const Seconds lastFrame = _profile.TimeData().LastSavedTime().utc.time_since_epoch();
  SetCooldown(Cooldown() - static_cast<float>(std::max((now - lastFrame).count(), 0.0)));
}

void RouletteFreeSpinCooldown::Tick() {
  if (IsCooldown()) SetCooldown(Cooldown() - _world.DeltaTime());
}

float RouletteFreeSpinCooldown::Cooldown() const {
  return _profile.RouletteData().FreeSpinCooldown;
}

void RouletteFreeSpinCooldown::SetCooldown(float seconds) {
  _profile.RouletteData().FreeSpinCooldown =
      seconds > 0 ? std::min(seconds, std::numeric_limits<float>::max()) : 0;
}

}  // namespace smithereens
