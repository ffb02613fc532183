/*
 * Ties the HUD's show and hide to input, its elements and the puppet's damage, and hides the
 * weapon bar after enough hits. Show and Hide take the same order: input, fade, elements, damage
 * and then the base window, with a wait before that last step in Hide. Construct must come before
 * both, as it gathers the elements they walk.
 */
#include "screens/hud/game_window.h"

#include "engine/scene/scene_object.h"
#include "puppet/body/puppet_body.h"
#include "puppet/lifecycle/puppet_services.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"
#include "weapons/effects/hit_listener.h"
#include "weapons/input/finger_input.h"
#include "weapons/input/input_source.h"

namespace smithereens {
namespace {

constexpr float kHideWait = 0.2f;  // Seconds.

}  // namespace

void GameWindow::Construct(IPuppetInfo& puppetInfo, InputServiceWithInputSource& inputService) {
  inputService.SetInputSource(inputSource);
  _puppetInfo = &puppetInfo;
  // Searched once: a further Construct replaces the puppet info but keeps this list, so elements
  // added later are not told.
  if (!_windowElements) _windowElements = Object().FindAllInChildren<IWindowElement>();
}

Task<> GameWindow::Show() {
  windowMediator->EnableInput(true);
  windowMediator->SetWindowAlpha(0);
  windowMediator->ShowWindow();
  for (const auto& element : *_windowElements) element->OnShow();
  IgnorePuppetBodyDamage(false);
  return BaseCameraWindow::Show();
}

Task<> GameWindow::Hide() {
  windowMediator->EnableInput(false);
  windowMediator->HideWindow();
  for (const auto& element : *_windowElements) element->OnHide();
  // Set before the wait, so the puppet is already spared while the HUD fades out.
  IgnorePuppetBodyDamage(true);
  co_await Delay(kHideWait);
  co_await BaseCameraWindow::Hide();
}

void GameWindow::IgnorePuppetBodyDamage(bool state) {
  // With no puppet info or no body this does nothing, and the state is not kept for a body that
  // comes later.
  if (PuppetBody* body = _puppetInfo ? _puppetInfo->PuppetBody() : nullptr) {
    body->IgnoreDamage(state);
  }
}

void GameWindowActivity::Start() {
  Listen(_hitListener->OnPuppetHit, [this](int) { CountHit(); });
}

void GameWindowActivity::HideUI() { barMediator->HideBar(); }

void GameWindowActivity::CountHit() {
  // The test stops at a closed bar, so those hits are not counted. With hitCountForHideUi at 3 and
  // the bar open, the first two hits return here, and the third hides the bar and sets the count
  // back to 0.
  if (!barMediator->IsBarActive() || ++_hitCount < hitCountForHideUi) return;
  HideUI();
  _hitCount = 0;
}

}  // namespace smithereens
