#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace smithereens {

// Where the finger is read from. Positions are pixels from the screen's lower left.
class IInputSource {
 public:
  virtual ~IInputSource() = default;

  virtual bool IsDown() const = 0;

  Event<Vec2> OnDown;
  Event<Vec2> OnUp;
  Event<Vec2> OnHold;  // Every frame of a press.
};

// The full-screen surface behind the HUD. It takes drags so that nothing else does.
class InputSource final : public Component,
                          public IInputSource,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IDragHandler {
 public:
  bool IsDown() const override { return _isDown; }

  void Update() override;
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnDrag(const PointerData&) override {}

 private:
  bool _isDown = false;
};

}  // namespace smithereens
