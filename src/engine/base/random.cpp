/*
 * Steps a 64-bit state and scrambles each old value into 32 bits, from which all the other draws
 * are made.
 */
#include "engine/base/random.h"

#include <bit>
#include <cmath>

namespace smithereens {

RandomSource::RandomSource(std::uint64_t seed) : _state(seed + 0x853C49E6748FEA9B) { Next(); }

std::uint32_t RandomSource::Next() {
  const std::uint64_t old = _state;
  _state = old * 6364136223846793005u + 1442695040888963407u;
  const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
  return std::rotr(mixed, static_cast<int>(old >> 59));
}

// Keeps 24 bits, as many as a float holds exactly, so no result rounds up to 1.
float RandomSource::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // A draw of 0x80000000 with a span of 10 gives min + 5.
  return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float RandomSource::Range(float min, float max) { return Lerp(min, max, Value()); }

Vec3 RandomSource::OnUnitSphere() {
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace smithereens
