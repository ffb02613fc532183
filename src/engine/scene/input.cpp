/*
 * Queues what the platform posts and, in the world's input phase, turns it into the state that one
 * frame sees. Apply is the one place where the finger changes, for posted events and forced
 * releases alike.
 */
#include "engine/scene/input.h"

#include <utility>

#include "engine/scene/world.h"

namespace smithereens {

Input::Input(World& world) {
  Listen(world.On(Phase::Input), [this] { BeginFrame(); });
}

void Input::Post(PointerEvent event) { _postedPointer.push_back(event); }

void Input::PostKey(char key, bool down) { _postedKeys.push_back({key, down}); }

void Input::ReleaseAll() {
  _postedPointer.clear();
  _postedKeys.clear();
  _heldKeys.reset();
  // Must come before Apply, which clears `_down`. BeginFrame resets `_wentUp`, so this flag
  // carries the release into the next frame.
  _releaseIsUnseen |= _down;
  Apply({.kind = PointerEvent::Kind::Release, .position = _position, .cancelled = true});
}

void Input::BeginFrame() {
  _wentDown = false;
  _wentUp = std::exchange(_releaseIsUnseen, false);
  _pressedKeys.reset();
  for (const auto [key, down] : _postedKeys) {
    // A repeat from a key already held is not a new press.
    if (down && !_heldKeys[Index(key)]) _pressedKeys.set(Index(key));
    _heldKeys[Index(key)] = down;
  }
  _postedKeys.clear();

  // By index and by copy: a listener may call ReleaseAll.
  for (std::size_t i = 0; i < _postedPointer.size(); ++i) Apply(PointerEvent(_postedPointer[i]));
  _postedPointer.clear();
}

void Input::Apply(const PointerEvent& event) {
  const bool press = event.kind == PointerEvent::Kind::Press;
  if (press || event.kind == PointerEvent::Kind::Release) {
    // A dropped event moves nothing and reaches no listener.
    if (press == _down) return;
    _down = press;
    (press ? _wentDown : _wentUp) = true;
  }
  _position = event.position;
  OnPointer.RaiseLoggingErrors(event);
}

}  // namespace smithereens
