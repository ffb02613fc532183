#include "engine/platform/host/window_host.h"

#include <SDL.h>

#include <random>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/platform/host/stop_signals.h"

namespace smithereens {
namespace {

constexpr Color kBars = Rgb(0x150B2B);
constexpr double kNap = 0.1;  // Seconds between looks at the events while there is no focus.

// A click or a key that reaches a window: the player wants it. Moving over it asks for nothing.
bool IsPress(const SDL_Event& event) {
  return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN ||
         event.type == SDL_KEYDOWN;
}

// A frame that cannot be drawn is logged and the next one tried, but a game that has drawn none for
// so many seconds will not: it ends as a game that cannot start does.
constexpr double kPatienceWithoutAFrame = 5;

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
      GiveUpIfNothingIsDrawn();
    }
  } catch (...) {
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
    if (IsPress(event) && !_host.HasFocus()) TakeFocus();
    _input.Handle(event);
  }
  _input.Update(SDL_GetTicks());
}

bool WindowHost::Poll(SDL_Event& event) {
  const AwayFromState away("the display");
  return SDL_PollEvent(&event);
}

// Where no window manager runs, or it has died, nobody gives the window the focus, and the focus
// follows the pointer while the window is told nothing; yet its clicks and keys come.
void WindowHost::TakeFocus() {
  {
    const AwayFromState away("the display");
    _display.TakeFocus();
  }
  _input.SetFocus(true);
}

void WindowHost::FitToWindow() {
  IVec2 pixels, window;
  {
    const AwayFromState away("the display");
    pixels = _display.PixelSize();
    window = _display.WindowSize();
  }
  _viewport = Viewport::Within(pixels, _view.LargestFrame());
  _input.SetLayout(window, _viewport);
}

// Reads the state and changes none of it; the driver and the display may hold it up for ever.
void WindowHost::Draw() {
  const AwayFromState away("the driver or the display");
  _needsDrawing = false;
  try {
    _view.Draw().Present(_viewport.window, _viewport.origin, kBars);
  } catch (const std::exception& error) {
    if (!_failingSince) _failingSince = _platform.clock.Uptime();
    _failure = error.what();
    _needsDrawing = true;
    throw;
  }
  _failingSince.reset();
  _display.Present(_platform.performance.vSyncCount);
}

void WindowHost::GiveUpIfNothingIsDrawn() const {
  if (_failingSince && _platform.clock.Uptime() - *_failingSince > kPatienceWithoutAFrame) {
    throw Error("The game cannot draw a frame on this machine: {}", _failure);
  }
}

}  // namespace smithereens
