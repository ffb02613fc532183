/*
 * Decides at each show of the HUD whether the photo button is enabled, and starts its tutorial
 * when that is due and not yet passed.
 */
#include "screens/tutorials/take_photo_button_tutorial.h"

#include "core/profile/extended_user_profile.h"
#include "core/session/session_tutorial_service.h"
#include "core/session/ui_data.h"
#include "progression/unlocks/unlock_listener.h"
#include "screens/photos/photo_buttons.h"

namespace smithereens {

void TakePhotoButtonTutorial::Construct(ISessionTutorialService& session,
                                        IUnlockListener& unlockListener,
                                        ExtendedUserProfile& profile) {
  _sessionTutorialService = &session;
  _unlockListener = &unlockListener;
  _uiData = &profile.UiData();
}

void TakePhotoButtonTutorial::OnShow() {
  ISessionTutorialService& session = *_sessionTutorialService;
  // One of the three is enough: the deaths in this session, the flag in the UI data, or everything
  // being unlocked.
  button->SetEnabled(session.SessionDeath() >= sessionForActivation ||
                     _uiData->TakePhotoEnterMenu() || _unlockListener->IsAllUnlocked());

  if (session.SessionDeath() < sessionDeaths || session.IsFaceTutorialPassed()) return;
  session.SetIsFaceTutorialPassed(true);
  // The tutorial needs its button even if sessionDeaths is set lower than sessionForActivation,
  // say 1 against 2.
  button->SetEnabled(true);
  RunTutorial(button);
}

}  // namespace smithereens
