#include "engine/platform/host/window_input.h"

#include <SDL.h>

namespace smithereens {

namespace {

using Kind = PointerEvent::Kind;

constexpr std::uint32_t kClickAllowance = 80;  // Milliseconds.
constexpr float kClickSlip = 5;  // How far a clicking mouse may move, in its own units.

// The letter or digit of a key: the one that the layout gives it where that is a Latin one, and
// otherwise the one at its place on a US keyboard, so that the game's keys work in every script.
char KeyOf(const SDL_Keysym& key) {
  if (key.sym < 128 && SDL_isalnum(key.sym)) return static_cast<char>(SDL_toupper(key.sym));
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('A' + (key.scancode - SDL_SCANCODE_A));
  }
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    return static_cast<char>('1' + (key.scancode - SDL_SCANCODE_1));
  }
  return key.scancode == SDL_SCANCODE_0 ? '0' : '\0';
}

}  // namespace

void WindowInput::SetLayout(IVec2 windowSize, Viewport viewport) {
  _windowSize = glm::max(windowSize, 1);
  _viewport = viewport;
  _host.SetScreenSize(viewport.size);
}

void WindowInput::Handle(const SDL_Event& event) {
  const auto touch = [&](Kind kind) {
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    HandleFinger(kind, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
  };
  switch (event.type) {
    case SDL_FINGERDOWN:
      return touch(Kind::Press);
    case SDL_FINGERMOTION:
      return touch(Kind::Move);
    case SDL_FINGERUP:
      return touch(Kind::Release);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return HandleMouse(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key.keysym, event.type == SDL_KEYDOWN);
    case SDL_DROPFILE:
      _host.DropFile(event.drop.file);
      return SDL_free(event.drop.file);
    case SDL_DROPTEXT:
      return SDL_free(event.drop.file);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
      return;
  }
}

void WindowInput::Update(std::uint32_t now) {
  if (_click && now - _click->time >= kClickAllowance) PressMouse();
}

// SDL repeats every touch as a mouse event; those are left out.
void WindowInput::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    _host.Post({Kind::Wheel, _viewport.ToScreenPoint(_mouse), event.wheel.preciseY});
  } else if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    _mouse = Vec2(event.motion.x, event.motion.y) / _windowSize;
    if (_click && glm::length((_mouse - _click->place) * _windowSize) > kClickSlip) PressMouse();
    HandleFinger(Kind::Move, kMouse, _mouse);
  } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
    _mouse = Vec2(event.button.x, event.button.y) / _windowSize;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
      _click = {_mouse, event.button.timestamp};
    } else {
      if (_click) PressMouse();
      HandleFinger(Kind::Release, kMouse, _mouse);
    }
  }
}

// A key lets go of what it pressed, whatever the layout has become meanwhile.
void WindowInput::HandleKey(const SDL_Keysym& key, bool down) {
  static_assert(std::tuple_size_v<decltype(_pressedKeys)> == SDL_NUM_SCANCODES);
  if (key.scancode < 0 || key.scancode >= SDL_NUM_SCANCODES) return;
  char& pressed = _pressedKeys[key.scancode];
  if (down && !pressed) pressed = KeyOf(key);
  if (pressed) _host.PostKey(pressed, down);
  if (!down) pressed = '\0';
}

void WindowInput::PressMouse() {
  HandleFinger(Kind::Press, kMouse, _click->place);
  _click.reset();
}

// As on a phone, the finger comes down only on the screen and cannot leave it.
void WindowInput::HandleFinger(Kind kind, std::int64_t id, Vec2 shareOfWindow) {
  const Vec2 point = _viewport.ToScreenPoint(shareOfWindow);
  const Vec2 onScreen = glm::clamp(point, Vec2(0), Vec2(_viewport.size));
  if (kind == Kind::Press && point == onScreen && (!_holder || _settings.multiTouchEnabled)) {
    _holder = id;
  }
  if (_holder != id) return;
  if (kind == Kind::Release) _holder.reset();
  _host.Post({kind, onScreen});
}

void WindowInput::SetFocus(bool hasFocus) {
  if (!hasFocus) {
    _click.reset();
    _holder.reset();
    _pressedKeys.fill('\0');
  }
  _host.SetFocus(hasFocus);
}

}  // namespace smithereens
