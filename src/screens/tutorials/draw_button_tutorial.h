#pragma once

#include "screens/hud/game_window.h"

namespace smithereens {

class DrawWindowOpenButton;
class IGameWindowTutorial;
class ISessionTutorialService;

// Base of the elements that decide, at each show of the HUD, whether a button's tutorial is due.
class ButtonTutorialTimer : public Component, public IWindowElement {
 public:
  void OnHide() final {}  // A tutorial runs its time, seen or not.

  int sessionDeaths = 1;       // In this run, before it is due.
  float tutorialDuration = 5;  // Seconds.

 protected:
  void RunTutorial(Ref<IGameWindowTutorial> button) { StartRoutine(ShowForAWhile(button)); }

 private:
  Task<> ShowForAWhile(Ref<IGameWindowTutorial> button);
};

// Points out the draw button, once in a run.
class DrawButtonTutorial final : public ButtonTutorialTimer {
 public:
  void Construct(ISessionTutorialService& session) { _sessionTutorialService = &session; }
  void OnShow() override;

  Ref<DrawWindowOpenButton> button;

 private:
  ISessionTutorialService* _sessionTutorialService = nullptr;
};

}  // namespace smithereens
