#include "screens/hud/ui_hub.h"

#include "progression/gift/location_plus_character_mediator.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"

namespace smithereens {

GameWindowMediator* UIHub::Game() const { return _uiContainer.Get<GameWindowMediator>(); }
WeaponBarMediator* UIHub::WeaponBar() const { return _uiContainer.Get<WeaponBarMediator>(); }

LocationPlusCharacterMediator* UIHub::LocationPlusCharacter() const {
  return _uiContainer.Get<LocationPlusCharacterMediator>();
}

}  // namespace smithereens
