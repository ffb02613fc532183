/*
 * Swaps the settings panel with the button that opens it, and runs the buttons that belong to
 * them. The open and close buttons pass their press to the mediator and leave the panel itself
 * alone. The vibration button changes the controller's state and then draws its icon from it.
 */
#include "screens/hud/settings_menu.h"

#include "engine/tween/tweens.h"
#include "engine/ui/layout/canvas.h"
#include "screens/hud/game_window_mediator.h"
#include "services/consent/gdpr_module_config.h"
#include "services/consent/linked_text.h"
#include "services/vibration/vibration_controller.h"

namespace smithereens {
namespace {

constexpr float kFade = 0.25f;  // Seconds.

}  // namespace

void SettingsMenu::Construct(GdprModuleConfig& gdprConfig) {
  privacyPolicyText->Initialize(gdprConfig.privacyPolicyUrlAndroid);
}

void SettingsMenu::Open() {
  HideOpenButton();
  ShowMenu();
}

void SettingsMenu::Close() {
  ShowOpenButton();
  HideMenu();
}

void SettingsMenu::Switch(CanvasGroup& group, bool shown) {
  // Input changes at once and only the alpha takes time, so a group that is fading out no longer
  // takes presses.
  group.interactable = group.blocksRaycasts = shown;
  FadeTo(group, shown ? 1 : 0, kFade).Link(*this);
}

void SettingsOpenButton::OnClick() { mediator->OpenSettings(); }
void SettingsCloseButton::OnClick() { mediator->CloseSettings(); }

namespace Settings {

void VibrationButton::Start() {
  BaseButton::Start();
  RefreshIcon();
}

void VibrationButton::OnClick() {
  _vibrationController->SetVibrationState(!_vibrationController->IsVibrationEnabled());
  RefreshIcon();
}

void VibrationButton::RefreshIcon() {
  // The icon follows the controller, not a copy kept here, so exactly one of the two icons is on.
  const bool isOn = _vibrationController->IsVibrationEnabled();
  onIcon->SetActive(isOn);
  offIcon->SetActive(!isOn);
}

}  // namespace Settings

}  // namespace smithereens
