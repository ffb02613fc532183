#include "core/windows/fading_window.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace smithereens {
namespace {

// Seconds.
constexpr float kFade = 0.25f;
constexpr float kHideWait = 0.2f;

}  // namespace

Task<> FadingWindow::Show() {
  WindowGroup().alpha = 0;
  FadeTo(WindowGroup(), 1, kFade);
  return BaseCameraWindow::Show();
}

Task<> FadingWindow::Hide() {
  FadeTo(WindowGroup(), 0, kFade);
  co_await Delay(kHideWait);
  co_await BaseCameraWindow::Hide();
}

}  // namespace smithereens
