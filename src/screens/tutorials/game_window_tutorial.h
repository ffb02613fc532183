#pragma once

#include "engine/base/event.h"

namespace smithereens {

// A HUD button that can call attention to itself.
class IGameWindowTutorial {
 public:
  virtual ~IGameWindowTutorial() = default;

  // Each does nothing when the tutorial is in that state already, and otherwise raises its event.
  virtual void ShowTutorial() = 0;
  virtual void HideTutorial() = 0;

  Event<IGameWindowTutorial&> TryStartTutorial;
  Event<IGameWindowTutorial&> OnHideTutorial;
};

}  // namespace smithereens
