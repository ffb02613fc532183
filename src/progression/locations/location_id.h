#pragma once

namespace smithereens {

// Saves hold these numbers and names.
enum class LocationId {
  Basement = 0,
  Space = 2,
  DeathCell = 3,
  Forest = 4,
  Backroom = 5,
};

}  // namespace smithereens
