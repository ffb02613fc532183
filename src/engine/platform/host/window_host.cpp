#include "engine/platform/host/window_host.h"

#include <SDL.h>

#include <random>

#include "engine/base/log.h"
#include "engine/platform/host/stop_signals.h"

namespace smithereens {
namespace {

constexpr Color kBars = Rgb(0x150B2B);
constexpr double kNap = 0.1;  // Seconds between looks at the events while there is no focus.

}  // namespace

WindowHost::WindowHost(Folders folders, std::optional<IVec2> windowSize)
    : _platform(std::move(folders)),
      _display(Display::Kind::Window, windowSize),
      _host(_platform, std::random_device()()),
      _limiter(_platform.clock, SleepFor),
      _drawing(_host.OnDraw.Subscribe([this] { Draw(); })) {
  FitToWindow();
}

void WindowHost::Run() {
  _limiter.Restart();
  try {
    while (!_closed && !StopSignalled()) {
      if (_host.HasFocus()) {
        const float deltaTime = WaitForFrame();
        PumpEvents();
        _host.Frame(deltaTime);
      } else {
        if (_needsDrawing) LoggingErrors([this] { Draw(); });
        Nap();
        PumpEvents();
      }
    }
  } catch (const std::bad_alloc&) {
    _state.Ending();
    throw;
  }
  _state.Ending();
}

float WindowHost::WaitForFrame() {
  const AwayFromState away("the clock");
  return _limiter.WaitForFrame(_platform.performance.targetFrameRate);
}

void WindowHost::Nap() {
  {
    const AwayFromState away("the clock");
    SleepFor(kNap);
  }
  _limiter.Restart();
}

void WindowHost::PumpEvents() {
  for (SDL_Event event; Poll(event);) {
    if (event.type == SDL_QUIT) _closed = true;
    if (event.type == SDL_WINDOWEVENT) FitToWindow();
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_DROPFILE) _needsDrawing = true;
    _input.Handle(event);
  }
  _input.Update(SDL_GetTicks());
}

bool WindowHost::Poll(SDL_Event& event) {
  const AwayFromState away("the display");
  return SDL_PollEvent(&event);
}

void WindowHost::FitToWindow() {
  IVec2 pixels, window;
  {
    const AwayFromState away("the display");
    pixels = _display.PixelSize();
    window = _display.WindowSize();
  }
  _viewport = Viewport::Within(pixels);
  _input.SetLayout(window, _viewport);
}

// Reads the state and changes none of it; the driver and the display may hold it up for ever.
void WindowHost::Draw() {
  const AwayFromState away("the driver or the display");
  _needsDrawing = false;
  _view.Draw().Present(_viewport.window, _viewport.origin, kBars);
  _display.Present(_platform.performance.vSyncCount);
}

}  // namespace smithereens
