#pragma once

#include "engine/platform/host/display.h"
#include "engine/platform/host/frame_limiter.h"
#include "engine/platform/host/host_view.h"
#include "engine/platform/host/window_input.h"

namespace smithereens {

// Runs a host in a window of the real machine. Once the program catches the stop signals
// (CatchStopSignals), one of them ends Run as closing the window does.
class WindowHost {
 public:
  // Throws when the data folder or the window cannot be had.
  WindowHost(Folders folders, std::optional<IVec2> windowSize);

  Host& GetHost() { return _host; }
  void SetIcon(const Image& icon) { _display.SetIcon(icon); }

  // Until the user or the system ends the game.
  void Run();

 private:
  void PumpEvents();
  void FitToWindow();
  void Draw();

  SystemPlatform _platform;
  Display _display;
  Host _host;
  HostView _view{_host};
  WindowInput _input{_host, _platform.performance};
  FrameLimiter _limiter;
  Viewport _viewport;
  Subscription _drawing;
  bool _needsDrawing = true;
  bool _closed = false;
};

}  // namespace smithereens
