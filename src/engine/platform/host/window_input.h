#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/host/host.h"
#include "engine/platform/host/viewport.h"

union SDL_Event;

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

 private:
  static constexpr std::int64_t kMouse = INT64_MIN;  // In place of a touch's id.

  struct Click {
    Vec2 place;  // Fractions of the window.
    std::uint32_t time;
  };

  void HandleMouse(const SDL_Event& event);
  void PressMouse();
  void HandleFinger(PointerEvent::Kind kind, std::int64_t id, Vec2 shareOfWindow);
  void SetFocus(bool hasFocus);

  Host& _host;
  const PerformanceSettings& _settings;
  Vec2 _windowSize{1};
  Viewport _viewport;
  Vec2 _mouse;                          // Fractions of the window.
  std::optional<Click> _click;          // Begun, but not yet passed on.
  std::optional<std::int64_t> _holder;  // Of the finger, while it is down.
};

}  // namespace smithereens
