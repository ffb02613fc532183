/*
 * Remembers whether the surface is pressed and raises OnHold from Update while it is.
 */
#include "weapons/input/input_source.h"

#include "engine/scene/input.h"
#include "engine/scene/world.h"

namespace smithereens {

void InputSource::Update() {
  if (_isDown) OnHold(GetWorld().System<Input>().PointerPosition());
}

void InputSource::OnPointerDown(const PointerData& pointer) {
  // Set before the event, so a listener that calls IsDown already gets true.
  _isDown = true;
  OnDown(pointer.position);
}

void InputSource::OnPointerUp(const PointerData& pointer) {
  _isDown = false;
  OnUp(pointer.position);
}

}  // namespace smithereens
