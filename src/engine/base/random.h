#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace smithereens {

// A small seeded generator (PCG-32) that gives the same numbers on every machine.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0);

  std::uint32_t Next();

  // 0 up to, not including, 1.
  float Value();

  // Both exclude `max`, and give `min` for an empty range.
  int Range(int min, int max);
  float Range(float min, float max);

  // Between range.x and range.y.
  float Range(Vec2 range) { return Range(range.x, range.y); }

  bool Chance(float probability) { return Value() < probability; }
  Vec3 OnUnitSphere();

 private:
  std::uint64_t _state;
};

}  // namespace smithereens
