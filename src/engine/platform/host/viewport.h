#pragma once

#include <limits>

#include "engine/base/math.h"

namespace smithereens {

// The portrait part of a window that the game fills, in pixels; bars fill the rest.
struct Viewport {
  // Centred, no wider than 9:16 and no taller than 9:21, and no larger either way than `largest`,
  // which is as much as the graphics driver draws.
  static Viewport Within(IVec2 window, int largest = std::numeric_limits<int>::max()) {
    IVec2 size(std::min(window.x, (window.y * 9 + 8) / 16), std::min(window.y, window.x * 21 / 9));
    if (const int side = std::max(size.x, size.y); side > largest) {
      size =
          IVec2(glm::floor(Vec2(size) * (static_cast<float>(largest) / static_cast<float>(side))));
    }
    size = glm::max(size, 1);
    return {.window = window, .origin = (window - size) / 2, .size = size};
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
