#include "screens/hud/ui_hub.h"

#include "screens/hud/game_window_mediator.h"

namespace smithereens {

GameWindowMediator* UIHub::Game() const { return _uiContainer.Get<GameWindowMediator>(); }

}  // namespace smithereens
