/*
 * Declares a panel and an open button that trade places, and the buttons that work with them. Open
 * and Close change both groups together, and everything ends in Switch, which sets input and
 * starts the fade.
 */
#pragma once

#include "core/widgets/buttons.h"

namespace smithereens {

class CanvasGroup;
class GameWindowMediator;
class IVibrationController;
class LinkedText;
struct GdprModuleConfig;

// The settings panel, which takes the place of the button that opens it.
class SettingsMenu final : public Component {
 public:
  void Construct(GdprModuleConfig& gdprConfig);

  void Open();
  void Close();
  // These four calls change one group each. A caller that uses them directly has to keep the pair
  // in step, or the panel and its open button can show together.
  void ShowMenu() { Show(*menuGroup); }
  void HideMenu() { Hide(*menuGroup); }
  void ShowOpenButton() { Show(*openButtonGroup); }
  void HideOpenButton() { Hide(*openButtonGroup); }

  Ref<CanvasGroup> openButtonGroup;
  Ref<CanvasGroup> menuGroup;
  Ref<LinkedText> privacyPolicyText;

 private:
  void Show(CanvasGroup& group) { Switch(group, true); }
  void Hide(CanvasGroup& group) { Switch(group, false); }
  void Switch(CanvasGroup& group, bool shown);
};

class SettingsOpenButton final : public BaseButton {
 public:
  Ref<GameWindowMediator> mediator;

 private:
  void OnClick() override;
};

class SettingsCloseButton final : public BaseButton {
 public:
  Ref<GameWindowMediator> mediator;

 private:
  void OnClick() override;
};

namespace Settings {

// The panel's vibration switch.
class VibrationButton final : public BaseButton {
 public:
  // Has to run before Start, which reads the controller to choose the first icon.
  void Construct(IVibrationController& controller) { _vibrationController = &controller; }
  void Start() override;

  // Two separate objects, of which RefreshIcon activates one and deactivates the other.
  Ref<SceneObject> onIcon;
  Ref<SceneObject> offIcon;

 private:
  void OnClick() override;
  void RefreshIcon();

  IVibrationController* _vibrationController = nullptr;
};

}  // namespace Settings

}  // namespace smithereens
