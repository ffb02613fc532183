#include "engine/platform/host/window_input.h"

#include <SDL.h>

namespace smithereens {

namespace {

using Kind = PointerEvent::Kind;

constexpr std::uint32_t kClickAllowance = 80;  // Milliseconds.
constexpr float kClickSlip = 5;  // How far a clicking mouse may move, in its own units.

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
      if (const SDL_Keycode key = event.key.keysym.sym; key < 128 && SDL_isalnum(key)) {
        _host.PostKey(static_cast<char>(SDL_toupper(key)), event.type == SDL_KEYDOWN);
      }
      return;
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
  }
  _host.SetFocus(hasFocus);
}

}  // namespace smithereens
