#pragma once

#include "engine/base/math.h"

namespace smithereens {

// The portrait part of a window that the game fills, in pixels; bars fill the rest.
struct Viewport {
  // Centred, no wider than 9:16 and no taller than 9:21.
  static Viewport Within(IVec2 window) {
    const IVec2 size(std::min(window.x, (window.y * 9 + 8) / 16),
                     std::min(window.y, window.x * 21 / 9));
    return {.window = window, .origin = (window - size) / 2, .size = glm::max(size, 1)};
  }

  // From fractions of the window, counted from its top left. The result may lie in the bars.
  Vec2 ToScreenPoint(Vec2 share) const {
    return Vec2(share.x, 1 - share.y) * Vec2(window) - Vec2(origin);
  }

  IVec2 window;
  IVec2 origin;  // From the window's lower left.
  IVec2 size;
};

}  // namespace smithereens
