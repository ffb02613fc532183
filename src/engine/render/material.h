#pragma once

#include "engine/render/texture.h"

namespace smithereens {

enum class Blend {
  Opaque,       // Alpha is ignored.
  Translucent,  // Covers what is behind it by its alpha.
  Additive,     // Adds its colour, times its alpha, as light does.
};

// How a mesh's surface is drawn. Its colour is the product of vertex, material, tint and texture.
struct Material {
  Color color = kWhite;
  Blend blend = Blend::Opaque;
  float glow = 0;  // The least glow of any vertex: at 1 the light does not matter.
  bool doubleSided = false;
  bool seenThrough = false;  // Shows through whatever is in front of it, like an X-ray.
  Texture texture;           // Each texture in view costs a draw call; it blends by its alpha.

  static Material Unlit(Color color = kWhite) { return {.color = color, .glow = 1}; }
  static Material XRay(Color color = kWhite) {
    return {.color = color, .glow = 0.7f, .seenThrough = true};
  }

  // Unlit and visible from both sides: for smoke, beams, halos and cones of light.
  static Material Translucent(Color color = kWhite) { return {color, Blend::Translucent, 1, true}; }
  static Material Additive(Color color = kWhite) { return {color, Blend::Additive, 1, true}; }

  bool operator==(const Material&) const = default;
};

}  // namespace smithereens
