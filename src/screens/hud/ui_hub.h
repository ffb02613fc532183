#pragma once

namespace smithereens {

class GalleryWindowMediator;
class GameWindowMediator;
class IUIContainer;
class LocationPlusCharacterMediator;
class WeaponBarMediator;
class WeaponPromotionMediator;

// The way to a window's mediator for code that holds no reference to it. Each accessor gives null
// until that mediator has started.
class UIHub {
 public:
  explicit UIHub(IUIContainer& uiContainer) : _uiContainer(uiContainer) {}

  GameWindowMediator* Game() const;
  WeaponBarMediator* WeaponBar() const;
  GalleryWindowMediator* Gallery() const;
  WeaponPromotionMediator* WeaponPromotion() const;
  LocationPlusCharacterMediator* LocationPlusCharacter() const;

 private:
  IUIContainer& _uiContainer;
};

}  // namespace smithereens
