#pragma once

#include "screens/tutorials/draw_button_tutorial.h"

namespace smithereens {

class ExtendedUserProfile;
class IUnlockListener;
class TakePhotoOpenButton;
class UiData;

// Keeps the photo button from a new player, and points it out once in a run.
class TakePhotoButtonTutorial final : public ButtonTutorialTimer {
 public:
  TakePhotoButtonTutorial() { sessionDeaths = 2; }

  void Construct(ISessionTutorialService& session, IUnlockListener& unlockListener,
                 ExtendedUserProfile& profile);
  void OnShow() override;

  Ref<TakePhotoOpenButton> button;
  int sessionForActivation = 2;  // Deaths in this run, before the button appears.

 private:
  ISessionTutorialService* _sessionTutorialService = nullptr;
  IUnlockListener* _unlockListener = nullptr;
  const UiData* _uiData = nullptr;
};

}  // namespace smithereens
