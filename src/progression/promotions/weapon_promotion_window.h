#pragma once

#include "core/widgets/buttons.h"
#include "core/windows/base_window.h"
#include "engine/base/subscription_group.h"
#include "weapons/catalogue/weapon_id.h"

namespace smithereens {

class WeaponPromotionMediator;

struct WeaponDto {
  WeaponId Id;
};

class WeaponPromotionGetButton final : public EventButton {};
class WeaponPromotionCloseButton final : public EventButton {};

// Offers a locked weapon for an advertisement. Each showing takes one answer, and then revives the
// puppet and returns to the game.
class WeaponPromotionWindow final : public BaseCameraWindow, public IDataWindow<WeaponDto> {
 public:
  using BaseCameraWindow::Show;
  Task<> Show(WeaponDto dto) override;
  Task<> Hide() override;

  Ref<WeaponPromotionMediator> mediator;
  Ref<WeaponPromotionGetButton> getButton;
  Ref<WeaponPromotionCloseButton> closeButton;

 private:
  void Accept();
  void Settle(bool earned);
  void Decline();
  void ReturnToGame();

  WeaponId _promotedWeapon = WeaponId::Tap;
  SubscriptionGroup _answers;  // Until one has been given.
};

}  // namespace smithereens
