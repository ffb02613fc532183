/*
 * Connects buttons to the vibration controller: one flips the player's setting and swaps its on
 * and off objects, the others play a sample.
 */
#include "services/vibration/vibration_buttons.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"

namespace smithereens {

void VibrationButton::OnCreate() {
  _click = button->OnClick.Subscribe([this] { Toggle(); });
}

void VibrationButton::Initialize(IVibrationController& controller) {
  _controller = &controller;
  ShowState();
}

void VibrationButton::Toggle() {
  // Clicks are subscribed in OnCreate and may arrive before Initialize has supplied the
  // controller.
  if (!_controller) return;
  _controller->SetVibrationState(!_controller->IsVibrationEnabled());
  // Has to follow the switch, since the controller skips haptics while vibration is off.
  _controller->Haptic(HapticPresetType::LightImpact);
  ShowState();
}

void VibrationButton::ShowState() {
  enabledObject->SetActive(_controller->IsVibrationEnabled());
  disabledObject->SetActive(!_controller->IsVibrationEnabled());
}

void HapticSample::OnCreate() {
  Listen(button->OnClick, [this] { Play(*_controller); });
}

void ContinuousHapticSample::Play(IVibrationController& controller) const {
  controller.ContinuousHaptic(1, 0.5f, 2);
}

}  // namespace smithereens
