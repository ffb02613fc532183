/*
 * Runs the gallery's start, show and hide through its mediator. Show refreshes the items before
 * the fade-in begins, and Hide begins the fade-out before the base window is hidden.
 */
#include "screens/gallery/gallery_window.h"

#include "screens/gallery/gallery_window_mediator.h"

namespace smithereens {
namespace {

constexpr float kHideWait = 0.2f;  // Seconds.

}  // namespace

void GalleryWindow::Start() { mediator->ShowGalleryTab(GalleryTabId::Weapon); }

Task<> GalleryWindow::Show() {
  mediator->RefreshWeaponItems();
  mediator->RefreshLocationItems();
  mediator->RefreshCharacterItems();
  mediator->RefreshFaceItems();
  // Makes the fade-in start from 0, whatever alpha the window was left with.
  mediator->SetWindowAlpha(0);
  mediator->ShowWindow();
  mediator->StartWeaponAttention();
  mediator->InterruptInterstitialPromo();
  // Show is not a coroutine, so the steps above run during the call itself, before the returned
  // task is awaited.
  return BaseCameraWindow::Show();
}

Task<> GalleryWindow::Hide() {
  mediator->StopWeaponAttention();
  mediator->HideWindow();
  // Leaves the 0.25-second fade-out 0.2 seconds on screen before the base hide runs.
  co_await Delay(kHideWait);
  co_await BaseCameraWindow::Hide();
}

}  // namespace smithereens
