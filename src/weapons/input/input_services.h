#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

// The player's one finger. Positions are pixels from the screen's lower left.
namespace smithereens {

// The finger's press, hold and release, reported while input is switched on.
class IInputService {
 public:
  virtual ~IInputService() = default;

  virtual bool IsOverUi() const = 0;
  virtual bool IsFingerDown() const = 0;
  virtual Vec2 FingerPosition() const = 0;

  // Switching off during a press reports its release at once.
  virtual void Enable(bool state) = 0;

  Event<Vec2> OnFingerDown;
  Event<Vec2> OnFingerHold;  // Every frame of a press.
  Event<Vec2> OnFingerUp;
};

// Short presses.
class IInputTapService {
 public:
  virtual ~IInputTapService() = default;

  Event<Vec2> OnTap;  // On the release, with the position of the press.
};

// Long presses. One press starts at most one hold.
class IInputHoldService {
 public:
  virtual ~IInputHoldService() = default;

  virtual bool IsHolding() const = 0;

  Event<Vec2> OnStartHold;
  Event<Vec2> OnEndHold;
};

}  // namespace smithereens
