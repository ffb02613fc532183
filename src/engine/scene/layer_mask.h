#pragma once

#include <cstdint>

namespace smithereens {

inline constexpr int kLayerCount = 32;

// A set of layers, for what a camera draws and what a ray or a contact may touch.
struct LayerMask {
  std::uint32_t bits = 0;

  // Empty for a negative layer, which is what an unknown name gives.
  static constexpr LayerMask Of(int layer) { return {layer < 0 ? 0 : 1u << (layer % kLayerCount)}; }
  static constexpr LayerMask All() { return {~0u}; }

  constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace smithereens
