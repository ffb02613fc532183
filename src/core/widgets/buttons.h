#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"

namespace smithereens {

class TextGraphic;

// A behaviour of a UI button: by default, of its own object's.
class ButtonBehaviour : public Component {
 public:
  void Validate() override;

  bool IsInteractable() const { return button->IsInteractable(); }
  void SetInteractable(bool interactable) { button->SetInteractable(interactable); }

  Ref<Button> button;
};

// A button that handles its own clicks, from its start on.
class BaseButton : public ButtonBehaviour {
 public:
  void Start() override {
    Listen(button->OnClick, [this] { OnClick(); });
  }

 protected:
  virtual void OnClick() = 0;
};

class EventButton : public BaseButton {
 public:
  Event<> OnPress;

 protected:
  void OnClick() override { OnPress(); }
};

// A button whose window listens to it for the length of one showing.
class BaseManagedButton : public ButtonBehaviour {
 public:
  void OnCreate() override {
    Listen(button->OnClick, [this] { OnClick(); });
  }

  // Those of this OnClick. Whatever listens to the UI button itself stays.
  void ClearListeners() { OnClick.Clear(); }

  Event<> OnClick;
};

// A UI button that takes one click for each Activate.
class CustomButton final : public Button {
 public:
  void OnCreate() override {
    Listen(OnClick, [this] { Deactivate(); });
  }

  void Activate() { SetInteractable(true); }
  void Deactivate() { SetInteractable(false); }
};

// A line of text that fades in late and then takes one click.
class NoThanksButton final : public Component, public IPointerClickHandler {
 public:
  void Validate() override;
  void OnPointerClick(const PointerData& pointer) override;

  void Show(float delay);
  void Hide();
  void SetText(std::string_view text);
  bool IsShowed() const { return _isShowed; }

  Event<> OnClick;
  Ref<TextGraphic> label;

 private:
  Tween _labelTween;
  bool _isShowed = false;
  bool _isClicked = false;
};

}  // namespace smithereens
