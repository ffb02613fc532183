/*
 * Drives a host by hand: Step moves the virtual clock and runs one frame, while drawing waits for
 * the first View, which makes the screen.
 */
#include "engine/platform/host/headless_host.h"

#include "engine/platform/host/display.h"
#include "engine/platform/host/host_view.h"
#include "engine/platform/host/viewport.h"

namespace smithereens {

// The view is declared after the display, so it is destroyed first, while the GL context still
// exists.
struct HeadlessHost::Screen {
  explicit Screen(Host& host)
      : display(Display::Kind::Offscreen, host.GetWorld().ScreenSize()), view(host) {}

  Display display;
  HostView view;
};

HeadlessHost::HeadlessHost(Platform platform, VirtualClock& clock, IVec2 size, std::uint64_t seed)
    : _clock(clock), _host(platform, seed) {
  _host.SetScreenSize(Viewport::Within(size).size);
}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Step() {
  _clock.Advance(1.0 / 60);
  _host.Frame(kFrameTime);
}

HostView& HeadlessHost::View() {
  if (!_screen) _screen = std::make_unique<Screen>(_host);
  return _screen->view;
}

Image HeadlessHost::TakePicture() { return View().Draw().ReadBack(); }

}  // namespace smithereens
