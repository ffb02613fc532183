#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace smithereens {

// Everything in the UI is a polygon that shows a texture through a rounded box, so that panels,
// pictures and glyphs share one shader and one draw call. See shaders/ui.frag.
struct UiVertex {
  Vec2 position;  // Pixels.
  Vec2 uv;
  Color color;  // Premultiplied.

  // Pixels from the box's centre, and half the size of the box without its rounding.
  Vec4 box{0};

  // A scale and a bias for the texel; then how far from the box the shape ends, and its hole.
  Vec4 edge{0, 1, 1, -1e4f};
};

// A frame's triangles, in runs that each take one draw call.
class UiDrawList {
 public:
  struct State {
    Rect clip;
    Texture texture;     // None for the atlas.
    bool plain = false;  // Only the colour counts, which a far cheaper shader can draw.

    bool operator==(const State&) const = default;
  };

  struct Batch {
    State state;
    std::size_t firstIndex;
    std::size_t indexCount;
  };

  void Clear();

  // A convex polygon.
  void Add(std::span<const UiVertex> polygon, const State& state);

  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  bool coversScreen = false;  // Nothing drawn before it would show.
};

}  // namespace smithereens
