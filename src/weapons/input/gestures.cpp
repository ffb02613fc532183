/*
 * Builds gestures from finger events. The tap and hold services note a press when it arrives, add
 * up frame time in Tick and settle the result on release, so both need Initialize before any
 * press. InputWithDirection turns successive hold positions into differences, and WorldInput
 * projects the finger through the main camera.
 */
#include "weapons/input/gestures.h"

#include <utility>

#include "engine/scene/world.h"
#include "puppet/grabbing/hold_config.h"
#include "weapons/cameras/camera_services.h"

namespace smithereens {
namespace {

// Seconds. A sum of frame times that should equal a threshold may miss it by rounding.
constexpr float kSlack = 1e-5f;

}  // namespace

void InputTapService::Initialize() {
  Listen(_input.OnFingerDown, [this](Vec2 position) {
    _wasFingerTouch = true;
    _tapPosition = position;
  });
  Listen(_input.OnFingerUp, [this](Vec2) { Release(); });
}

void InputTapService::Tick() {
  if (_wasFingerTouch) _tapTime += _world.DeltaTime();
}

// Resets first: a fatal tap switches input off, which may report the release a second time.
void InputTapService::Release() {
  // Two frames of 0.05 s make 0.1 and still count as a tap; a third makes 0.15 and does not.
  // Without a noted press, a release is ignored.
  const bool isTap = _wasFingerTouch && _tapTime <= TapThreshold + kSlack;
  _wasFingerTouch = false;
  _tapTime = 0;
  if (isTap) OnTap(_tapPosition);
}

void InputHoldService::Initialize() {
  Listen(_input.OnFingerDown, [this](Vec2 position) {
    _tryHold = true;
    _startFingerPosition = position;
  });
  Listen(_input.OnFingerUp, [this](Vec2 position) { Release(position); });
}

void InputHoldService::Tick() {
  if (!_tryHold) return;
  _holdTime += _world.DeltaTime();
  const Vec2 position = _input.FingerPosition();
  const bool moved = glm::distance(position, _startFingerPosition) >= HoldOffsetDistance;
  // At 0.1 s a finger 2 pixels from its start begins a hold, while a still one waits until 0.15 s.
  // Only the present distance counts, so a finger that has come back is still.
  if (_holding || _holdTime + kSlack < (moved ? HoldWithOffsetThreshold : HoldThreshold)) return;
  _tryHold = false;
  _holding = true;
  OnStartHold(position);
}

void InputHoldService::Release(Vec2 position) {
  _tryHold = false;
  _holdTime = 0;
  // Clears _holding before the event, so a release reported again from a listener cannot end the
  // hold twice.
  if (std::exchange(_holding, false)) OnEndHold(position);
}

void InputWithDirection::Initialize() {
  Listen(_input.OnFingerHold, [this](Vec2 position) {
    const Vec2 delta = position - std::exchange(_previousFingerPosition, position);
    if (delta != Vec2()) OnHoldWithDirection(delta);
  });
}

Vec3 WorldInput::InputPosition3D() const {
  return GetWorldPosition(_config.DistanceFromCamera(), _input.FingerPosition());
}

Vec3 WorldInput::GetWorldPosition(float distanceFromCamera, Vec2 screenPosition) const {
  return _cameras.Main().ScreenToWorld(screenPosition, distanceFromCamera);
}

}  // namespace smithereens
