/*
 * Shows the draw button's tutorial for a fixed time once enough deaths have passed in the session.
 */
#include "screens/tutorials/draw_button_tutorial.h"

#include "core/session/session_tutorial_service.h"
#include "screens/drawing/draw_window.h"

namespace smithereens {

Task<> ButtonTutorialTimer::ShowForAWhile(Ref<IGameWindowTutorial> button) {
  button->ShowTutorial();
  co_await Delay(tutorialDuration);
  button->HideTutorial();
}

void DrawButtonTutorial::OnShow() {
  ISessionTutorialService& session = *_sessionTutorialService;
  if (session.SessionDeath() < sessionDeaths || session.IsDrawTutorialPassed()) return;
  // Marked as passed before it runs, so another show of the HUD doesn't start it again.
  session.SetIsDrawTutorialPassed(true);
  RunTutorial(button);
}

}  // namespace smithereens
