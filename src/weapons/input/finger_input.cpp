/*
 * Turns pointer state into finger events, either by relaying an input surface or by polling on
 * each Tick. Both services share the enabled switch and the UI test, and each tells Enable whether
 * a release is still owed.
 */
#include "weapons/input/finger_input.h"

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace smithereens {

PointerInputService::PointerInputService(World& world)
    : _world(world), _input(world.System<Input>()) {}

bool PointerInputService::IsOverUi() const {
  const SceneObject* hit = _world.System<UiSystem>().HitTest(FingerPosition());
  return hit && !hit->Find<InputSource>();
}

Vec2 PointerInputService::FingerPosition() const { return _input.PointerPosition(); }

void PointerInputService::Enable(bool state) {
  _enabled = state;
  // Raised directly, because _enabled is already false and the relays would drop the surface's own
  // release.
  if (!state && IsPressUnderWay()) OnFingerUp(FingerPosition());
}

void InputServiceWithInputSource::SetInputSource(Ref<IInputSource> source) {
  _inputSource = source;
  _relays = {Relay(source->OnDown, OnFingerDown), Relay(source->OnHold, OnFingerHold),
             Relay(source->OnUp, OnFingerUp)};
}

Subscription InputServiceWithInputSource::Relay(Event<Vec2>& from, Event<Vec2>& to) {
  return from.Subscribe([this, &to](Vec2 position) {
    // Tested at each event, so the subscriptions stay in place while input is off.
    if (IsEnabled()) to(position);
  });
}

void InputService::Tick() {
  if (!IsEnabled()) return;
  if (Pointer().WentDown()) {
    _touchStartedOverUi = IsOverUi();
    // The flag stays set after this return, so IsFingerDown is false and later frames of the press
    // raise no hold.
    if (_touchStartedOverUi) return;
    OnFingerDown(FingerPosition());
  }
  if (IsFingerDown()) OnFingerHold(FingerPosition());
  if (Pointer().WentUp() && !Pointer().IsPointerDown()) {
    OnFingerUp(FingerPosition());
    _touchStartedOverUi = false;
  }
}

bool InputService::IsFingerDown() const {
  return IsEnabled() && Pointer().IsPointerDown() && !_touchStartedOverUi;
}

bool InputService::IsPressUnderWay() const {
  // WentDown covers a press that began and ended within one frame, when the pointer is already up
  // again.
  return Pointer().IsPointerDown() || Pointer().WentDown();
}

}  // namespace smithereens
