#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/host/host.h"
#include "engine/platform/host/viewport.h"

union SDL_Event;

namespace smithereens {

// Passes a window's events on to a host. The left button and all touches share one finger.
class WindowInput {
 public:
  WindowInput(Host& host, const PerformanceSettings& settings) : _host(host), _settings(settings) {}

  // `windowSize` is in the units of mouse events, and the viewport in pixels.
  void SetLayout(IVec2 windowSize, Viewport viewport);
  void Handle(const SDL_Event& event);

 private:
  static constexpr std::int64_t kMouse = INT64_MIN;  // In place of a touch's id.

  void HandleMouse(const SDL_Event& event);
  void HandleFinger(PointerEvent::Kind kind, std::int64_t id, Vec2 shareOfWindow);
  void SetFocus(bool hasFocus);

  Host& _host;
  const PerformanceSettings& _settings;
  Vec2 _windowSize{1};
  Viewport _viewport;
  Vec2 _mouse;                          // Fractions of the window.
  std::optional<std::int64_t> _holder;  // Of the finger, while it is down.
};

}  // namespace smithereens
