#pragma once

#include "screens/roulette/roulette_config.h"
#include "screens/roulette/wheel/roulette_sector.h"

namespace smithereens {

// Runs a light around the wheel: faster, then at full speed, then slower until it stops.
class RouletteSpin final : public Component {
 public:
  void Initialize(const RouletteSectors& sectors, const RouletteSpinTiming& timing);

  // Done when the light stands on that sector. Dropping the task stops the light.
  Task<> SpinTo(Ref<RouletteSector> sector);

  Ref<SceneObject> moveFx;  // Follows the light, and is active only while that runs.

 private:
  Task<> SpinRoutine(int target);
  Task<> StepAfter(int frames);

  RouletteSectors _sectors;
  RouletteSpinTiming _timing;
  int _current = 0;
};

}  // namespace smithereens
