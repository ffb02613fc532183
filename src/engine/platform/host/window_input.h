#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/platform/host/host.h"
#include "engine/platform/host/viewport.h"

union SDL_Event;
struct SDL_Keysym;

namespace smithereens {

// Passes a window's events on to a host. The left button and all touches share one finger.
//
// A click lasts longer than a fingertip's tap, so a mouse that stands still presses a moment late.
class WindowInput {
 public:
  WindowInput(Host& host, const PerformanceSettings& settings) : _host(host), _settings(settings) {}

  // `windowSize` is in the units of mouse events, and the viewport in pixels.
  void SetLayout(IVec2 windowSize, Viewport viewport);
  void Handle(const SDL_Event& event);

  // Call after a frame's events, with the time on their clock in milliseconds.
  void Update(std::uint32_t now);

  // As the window's events tell it, or as the window takes it itself.
  void SetFocus(bool hasFocus);

 private:
  static constexpr std::int64_t kMouse = INT64_MIN;  // In place of a touch's id.

  struct Click {
    Vec2 place;  // Fractions of the window.
    std::uint32_t time;
  };

  void HandleKey(const SDL_Keysym& key, bool down);
  void HandleMouse(const SDL_Event& event);
  void PressMouse();
  void HandleFinger(PointerEvent::Kind kind, std::int64_t id, Vec2 shareOfWindow);

  Host& _host;
  const PerformanceSettings& _settings;
  Vec2 _windowSize{1};
  Viewport _viewport;
  Vec2 _mouse;                           // Fractions of the window.
  std::optional<Click> _click;           // Begun, but not yet passed on.
  std::optional<std::int64_t> _holder;   // Of the finger, while it is down.
  std::array<char, 512> _pressedKeys{};  // As what each key that is down was passed on, by place.
};

}  // namespace smithereens
