#pragma once

namespace smithereens {

// Saves hold these numbers and names. The player sees the catalogue's names instead.
enum class CharacterId {
  Huggy = 0,
  Stickman = 1,
  Mommy = 2,
  Freddy = 3,
  Bunny = 4,
  Slender = 5,
  Venom = 6,
  Blue = 7,
  Creeper = 8,
  Santa = 9,
};

}  // namespace smithereens
