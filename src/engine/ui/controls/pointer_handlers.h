#pragma once

#include "engine/base/math.h"

// An enabled component that implements one of these hears of the pointer on its object's graphic
// and on those below it, unless a handler further down takes the event. Every handler on the
// object that takes it is called.
namespace smithereens {

// Screen pixels from the lower left.
struct PointerData {
  Vec2 position;
  Vec2 delta;  // Since the last drag event; for the first, since the press.
  Vec2 pressPosition;
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerData& pointer) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

// Whatever took the press gets its end, wherever that happens: at the release, at a loss of focus,
// or when another object starts to drag.
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerData& pointer) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

// A press and a release on the same object.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerData& pointer) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

// A drag begins once the finger has moved a little from the press.
class IDragHandler {
 public:
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData& pointer) = 0;
  virtual void OnEndDrag(const PointerData&) {}

 protected:
  ~IDragHandler() = default;
};

class IWheelHandler {
 public:
  // Notches are positive away from the user.
  virtual void OnWheel(const PointerData& pointer, float notches) = 0;

 protected:
  ~IWheelHandler() = default;
};

}  // namespace smithereens
