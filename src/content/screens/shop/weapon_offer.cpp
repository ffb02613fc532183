/*
 * Builds the window that offers a new weapon in return for an advertisement, then wires its
 * window, mediator and view components together on the root.
 */
#include "content/screens/shop/shop_screens.h"
#include "progression/promotions/weapon_promotion_mediator.h"
#include "progression/promotions/weapon_promotion_window.h"

namespace smithereens {

void BuildWeaponPromotionWindow(SceneObject& root) {
  constexpr Vec2 kCenter{540, 930};

  root.SetName("WeaponPromotionWindow");
  const auto canvas = SetUpCanvas(root, CanvasOrder::Window);
  const auto screen = AddGroup(canvas, "Offer");
  AddDimmer(screen);
  AddRays(screen, kCenter);
  AddBanner(screen, {110, 290, 860, 180}, "NEW WEAPON!");
  const auto picture = AddMedallion(screen, kCenter);
  // The motion sits on the medallion, which is also the view's weaponIcon, so whatever the icon
  // shows rocks with it.
  picture.Add<IdleMotion>().rock = 6;
  AddSparkles(screen, kCenter);

  auto& view = root.Add<WeaponPromotionView>();
  view.canvas = canvas;
  view.canvasGroup = screen;
  view.weaponIcon = picture;

  auto& window = root.Add<WeaponPromotionWindow>();
  // The mediator must be stored before the next line reaches through it to set the view.
  window.mediator = root.Add<WeaponPromotionMediator>();
  window.mediator->view = view;
  const UiButton get = AddAdButton(screen, "GetWeapon", {180, 1480, 720, 188}, "GET IT FREE");
  get.label->fontSize = 72;
  window.getButton = get.Add<WeaponPromotionGetButton>();
  window.closeButton =
      AddCloseButton(AddSafeArea(screen), "Close").Add<WeaponPromotionCloseButton>();
}

}  // namespace smithereens
