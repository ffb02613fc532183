/*
 * Looks up window mediators by type in the UI container. Nothing is cached here: each call asks
 * the container again, so the answer can change between calls. Callers should check the pointer
 * for null each time and not keep it for later.
 */
#include "screens/hud/ui_hub.h"

#include "progression/gift/location_plus_character_mediator.h"
#include "progression/promotions/weapon_promotion_mediator.h"
#include "screens/gallery/gallery_window_mediator.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"

namespace smithereens {

GameWindowMediator* UIHub::Game() const { return _uiContainer.Get<GameWindowMediator>(); }
WeaponBarMediator* UIHub::WeaponBar() const { return _uiContainer.Get<WeaponBarMediator>(); }
GalleryWindowMediator* UIHub::Gallery() const { return _uiContainer.Get<GalleryWindowMediator>(); }

WeaponPromotionMediator* UIHub::WeaponPromotion() const {
  return _uiContainer.Get<WeaponPromotionMediator>();
}

LocationPlusCharacterMediator* UIHub::LocationPlusCharacter() const {
  return _uiContainer.Get<LocationPlusCharacterMediator>();
}

}  // namespace smithereens
