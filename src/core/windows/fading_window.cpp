/*
 * Fades a window through the alpha of its group, while the base class switches the canvas.
 */
#include "core/windows/fading_window.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout/canvas.h"

namespace smithereens {
namespace {

// Seconds.
constexpr float kFade = 0.25f;
// Shorter than the fade: the canvas goes off after 0.2 of the 0.25 seconds, so the last fifth is
// not seen.
constexpr float kHideWait = 0.2f;

}  // namespace

Task<> FadingWindow::Show() {
  SetWindowAlpha(0);
  ShowWindow();
  return BaseCameraWindow::Show();
}

Task<> FadingWindow::Hide() {
  HideWindow();
  co_await Delay(kHideWait);
  co_await BaseCameraWindow::Hide();
}

void FadingWindow::SetWindowAlpha(float value) { WindowGroup().alpha = value; }
void FadingWindow::ShowWindow() { FadeTo(WindowGroup(), 1, kFade).Link(*this); }
void FadingWindow::HideWindow() { FadeTo(WindowGroup(), 0, kFade).Link(*this); }

}  // namespace smithereens
