#pragma once

#include <optional>
#include <string>

#include "engine/platform/host/display.h"
#include "engine/platform/host/frame_limiter.h"
#include "engine/platform/host/host_view.h"
#include "engine/platform/host/stop_signals.h"
#include "engine/platform/host/window_input.h"

union SDL_Event;

namespace smithereens {

// Runs a host in a window of the real machine. Once the program catches the stop signals
// (CatchStopSignals), one of them ends Run as closing the window does. The game's state is held
// (HeldState) from before the host is made until its last save, when it is destroyed, but while
// the window waits on the display, its driver or the clock.
class WindowHost {
 public:
  // Throws when the data folder or the window cannot be had.
  WindowHost(Folders folders, std::optional<IVec2> windowSize);

  Host& GetHost() { return _host; }
  void SetIcon(const Image& icon) { _display.SetIcon(icon); }

  // Until the user or the system ends the game. Running out of memory ends it too, by throwing
  // std::bad_alloc on, which makes the last save as the host goes; and so does a game that draws
  // no frame for some seconds, by throwing an Error that names why.
  void Run();

 private:
  float WaitForFrame();
  void Nap();
  void PumpEvents();
  bool Poll(SDL_Event& event);
  void TakeFocus();
  void FitToWindow();
  void Draw();
  void GiveUpIfNothingIsDrawn() const;

  SystemPlatform _platform;
  Display _display;
  HeldState _state;
  Host _host;
  HostView _view{_host};
  WindowInput _input{_host, _platform.performance};
  FrameLimiter _limiter;
  Viewport _viewport;
  Subscription _drawing;
  // The uptime of the first frame that failed since the last one drawn, and why the last failed.
  std::optional<double> _failingSince;
  std::string _failure;
  bool _needsDrawing = true;
  bool _closed = false;
};

}  // namespace smithereens
