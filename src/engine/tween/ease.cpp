#include "engine/tween/ease.h"

#include <glm/gtx/easing.hpp>

namespace smithereens {

float Eased(Ease ease, float share) {
  if (share <= 0) return 0;
  if (share >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return share;
    case Ease::InSine:
      return glm::sineEaseIn(share);
    case Ease::OutSine:
      return glm::sineEaseOut(share);
    case Ease::InOutSine:
      return glm::sineEaseInOut(share);
    case Ease::InQuad:
      return glm::quadraticEaseIn(share);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(share);
    case Ease::InOutQuad:
      return glm::quadraticEaseInOut(share);
    case Ease::InCubic:
      return glm::cubicEaseIn(share);
    case Ease::OutCubic:
      return glm::cubicEaseOut(share);
    case Ease::InOutCubic:
      return glm::cubicEaseInOut(share);
    case Ease::InBack:
      return glm::backEaseIn(share);
    case Ease::OutBack:
      return glm::backEaseOut(share);
    case Ease::OutElastic:
      return glm::elasticEaseOut(share);
    case Ease::OutBounce:
      return glm::bounceEaseOut(share);
  }
  return share;
}

}  // namespace smithereens
