/*
 * Wires the HUD's shop button and the gallery's close button to their window mediators. The open
 * button turns each change of the money notification into a dot fade and a bounce on its view, and
 * a click opens the gallery and then sends the shop event. The close button asks for an
 * interstitial first and for the HUD right after it.
 */
#include "screens/gallery/gallery_buttons.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout/canvas.h"
#include "progression/money/money_notification.h"
#include "screens/gallery/gallery_window_mediator.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/tutorials/tutorial_button.h"

namespace smithereens {
namespace {

constexpr float kDotFade = 0.5f;  // Seconds.

}  // namespace

void GalleryOpenButtonView::EnableNotification(bool state) {
  FadeTo(*notificationIcon, state ? 1 : 0, kDotFade).Link(*this);
}

void GalleryOpenButtonView::BounceIcon(bool state) { attention->RunBounceAnimation(state); }
void GalleryOpenButtonView::FadeFinger(float value) { attention->FadeFinger(value); }

void GalleryOpenButtonView::RunFingerAttentionAnimation(bool state) {
  attention->RunFingerAttentionAnimation(state);
}

void GalleryOpenButton::Start() {
  BaseButton::Start();
  Listen(_moneyNotification->OnNotificationStateChange,
         [this](bool state) { NotificationStateChangeListener(state); });
  // Covers a weapon that is already affordable at start, without waiting for the next state
  // change.
  if (_moneyNotification->CanUnlockSomeMoneyWeapon()) NotificationStateChangeListener(true);
}

void GalleryOpenButton::OnClick() {
  mediator->OpenGalleryWindow();
  mediator->SendUiShopAnalyticsEvent();
}

void GalleryOpenButton::NotificationStateChangeListener(bool state) {
  view->EnableNotification(state);
  view->BounceIcon(state);
}

void GalleryCloseButton::OnClick() {
  mediator->ShowClosedShopInterstitial();
  mediator->OpenGameWindow();
}

}  // namespace smithereens
