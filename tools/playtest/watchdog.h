#pragma once

#include <optional>

#include "engine/base/event.h"

namespace smithereens {

class BodyFragment;
class HeadlessGame;

// A part of the puppet that is still to be broken off, but that no finger could touch; null if
// there is none, or no puppet.
const BodyFragment* FindFragmentOutOfReach(HeadlessGame& game);

// While it lives, a frame throws if it leaves the game in a state that no play may lead to: a pose
// or a health that is not a number, coins that are negative or not a number, or a part of the
// puppet that stays off the screen.
class Watchdog {
 public:
  explicit Watchdog(HeadlessGame& game);

 private:
  void Check();
  void CheckReach();

  HeadlessGame& _game;
  std::optional<double> _outOfReachSince;  // Game time.
  Subscription _watching;
};

}  // namespace smithereens
