/*
 * Runs one weapon offer from opening to answer. Showing subscribes to the two buttons, and either
 * answer ends by reviving the puppet and opening the game window.
 */
#include "progression/promotions/weapon_promotion_window.h"

#include "progression/promotions/weapon_promotion_mediator.h"

namespace smithereens {
namespace {

constexpr float kWindowFade = 0.35f;  // Seconds.

}  // namespace

Task<> WeaponPromotionWindow::Show(WeaponDto dto) {
  // Kept because the answer arrives after Show has returned.
  _promotedWeapon = dto.Id;
  mediator->SetWeaponIcon(_promotedWeapon);
  mediator->WindowShow(kWindowFade);
  _answers.Add(getButton->OnPress, [this] { Accept(); });
  _answers.Add(closeButton->OnPress, [this] { Decline(); });
  return BaseCameraWindow::Show();
}

Task<> WeaponPromotionWindow::Hide() {
  mediator->WindowHide(kWindowFade);
  _answers.Clear();
  // Waits as long as the fade takes, so the base window does not close in the middle of it.
  co_await Delay(kWindowFade);
  co_await BaseCameraWindow::Hide();
}

void WeaponPromotionWindow::Accept() {
  // Cleared before the advertisement starts, so a second press cannot request another or decline
  // meanwhile.
  _answers.Clear();
  mediator->ShowWeaponPromotionRewarded({*this, [this](bool earned) { Settle(earned); }});
}

void WeaponPromotionWindow::Settle(bool earned) {
  // Without the reward the weapon stays locked, but the game resumes all the same.
  if (earned) {
    mediator->UnlockWeapon(_promotedWeapon);
    mediator->SelectWeapon(_promotedWeapon);
  }
  mediator->SendWeaponPromotionEvent(_promotedWeapon, earned);
  ReturnToGame();
}

void WeaponPromotionWindow::Decline() {
  ReturnToGame();
  mediator->SendWeaponPromotionEvent(_promotedWeapon, false);
}

void WeaponPromotionWindow::ReturnToGame() {
  mediator->RestorePuppet();
  mediator->OpenGameWindow();
}

}  // namespace smithereens
