#pragma once

namespace smithereens {

enum class Ease {
  Linear,
  OutSine,
  InOutSine,
  OutQuad,
  OutCubic,
  InBack,
  OutBack,
};

// Exactly 0 at or below 0 and exactly 1 at or above 1; some curves overshoot in between.
float Eased(Ease ease, float share);

}  // namespace smithereens
