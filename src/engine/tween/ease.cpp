/*
 * Turns a linear share of time into an eased one by handing it to GLM's curves, after pinning both
 * ends so that rounding inside a curve cannot leave an animation short of its goal.
 */
#include "engine/tween/ease.h"

#include <glm/gtx/easing.hpp>

namespace smithereens {

float Eased(Ease ease, float share) {
  if (share <= 0) return 0;
  if (share >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return share;
    case Ease::OutSine:
      return glm::sineEaseOut(share);
    case Ease::InOutSine:
      return glm::sineEaseInOut(share);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(share);
    case Ease::OutCubic:
      return glm::cubicEaseOut(share);
    case Ease::InBack:
      return glm::backEaseIn(share);
    case Ease::OutBack:
      return glm::backEaseOut(share);
  }
  return share;
}

}  // namespace smithereens
