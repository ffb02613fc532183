/*
 * Moves a light from sector to sector, with a delay counted in frames between steps, so a smaller
 * delay means a faster light. The spin speeds up for a set number of frames, holds its pace, and
 * then slows down over exactly as many steps as lead to the target.
 */
#include "screens/roulette/wheel/roulette_spin.h"

#include <algorithm>

#include "core/helpers/saturate.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

void RouletteSpin::Initialize(const RouletteSectors& sectors, const RouletteSpinTiming& timing) {
  _sectors = sectors;
  _timing = timing;
  moveFx->SetActive(false);
}

Task<> RouletteSpin::SpinTo(Ref<RouletteSector> sector) {
  const auto target = std::ranges::find(_sectors, sector) - _sectors.begin();
  co_await SpinRoutine(static_cast<int>(target));
  moveFx->SetActive(false);
}

Task<> RouletteSpin::SpinRoutine(int target) {
  _current = 0;
  int delay = _timing.startSpeedInFrames;
  for (int remaining = _timing.accelerationDurationInFrames; remaining > 0;) {
    co_await StepAfter(delay);
    remaining -= delay;
    // The delay never drops below this floor, which has to be above zero or the countdowns would
    // stand still.
    delay = std::max(delay - _timing.accelerationInFrames, _timing.maxSpeedInFrames);
  }
  for (int remaining = _timing.maxSpeedDurationInFrames; remaining > 0; remaining -= delay) {
    co_await StepAfter(delay);
  }
  // The rest of this lap plus the way to the target. With 8 sectors, the light on 5 and target 2,
  // that is 5 steps: 6, 7, 0, 1, 2.
  for (auto steps = std::ssize(_sectors) - _current + target; steps > 0; --steps) {
    co_await StepAfter(delay);
    delay = std::min(SaturatedSum(delay, _timing.decelerationInFrames), _timing.minSpeedInFrames);
  }
}

Task<> RouletteSpin::StepAfter(int frames) {
  for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
  _current = (_current + 1) % static_cast<int>(_sectors.size());
  RouletteSector& sector = *_sectors[_current];
  sector.Highlight();
  moveFx->SetPosition(sector.Object().Position());
  moveFx->SetActive(true);
}

}  // namespace smithereens
