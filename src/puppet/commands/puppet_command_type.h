#pragma once

namespace smithereens {

enum class PuppetCommandType {
  MoveToCurrentPoint,
  MoveToNextPoint,
  PlayRandomAnimation,
  Wait,
  LookAtTheCamera,
  PlayIdleAnimation,
  MoveToClosestPoint,
  Attack,  // Has no command: a list stops at it.
};

}  // namespace smithereens
