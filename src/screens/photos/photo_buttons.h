#pragma once

#include "screens/tutorials/tutorial_button.h"

namespace smithereens {

class GameAnalytics;
class IPuppetDeathListener;
class IWindowService;
class SignalBus;

// A button that reports its press and opens the take-photo window.
template <class Base>
class TakePhotoButton : public Base {
 public:
  void Construct(IWindowService& windowService, GameAnalytics& gameAnalytics,
                 IPuppetDeathListener& deathListener) {
    _windowService = &windowService;
    _gameAnalytics = &gameAnalytics;
    _deathListener = &deathListener;
  }

 protected:
  void OnClick() override;

 private:
  IWindowService* _windowService = nullptr;
  GameAnalytics* _gameAnalytics = nullptr;
  IPuppetDeathListener* _deathListener = nullptr;
};

extern template class TakePhotoButton<BaseButton>;
extern template class TakePhotoButton<TutorialButton>;

// On the gallery's face tab.
class GalleryTakePhotoOpenButton final : public TakePhotoButton<BaseButton> {};

// On the HUD, where it is seen only while this component is enabled.
class TakePhotoOpenButton final : public TakePhotoButton<TutorialButton> {
 public:
  void OnEnable() override;
  void OnDisable() override;

  Ref<SceneObject> mainRoot;  // Below this component's object.

 private:
  void OnClick() override;
};

// Takes the photo off the puppet. It is seen only while one is on.
class ClearFaceButton final : public Component {
 public:
  void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
  void OnCreate() override;

  Ref<SceneObject> root;  // Below this component's object.
  Ref<Button> clearFaceButton;

 private:
  SignalBus* _signalBus = nullptr;
};

}  // namespace smithereens
