/*
 * Registers the builders of the shop's windows and puts the shop button on the HUD. The windows
 * are registered as functions under path-like names, and the button gets its dot, its attention
 * animation and the component that opens the gallery.
 */
#include "content/screens/shop/shop_screens.h"

#include "content/screens/hud.h"
#include "core/widgets/endless_animations.h"
#include "engine/scene/template_library.h"
#include "screens/gallery/gallery_buttons.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/tutorials/tutorial_button.h"

namespace smithereens {

// These names are the keys to the windows, so they must match the ones used to ask for them.
void RegisterShopWindows(TemplateLibrary& library) {
  library.Register("windows/gallery_window", BuildGalleryWindow);
  library.Register("windows/weapon_promotion_window", BuildWeaponPromotionWindow);
  library.Register("windows/roulette_free_window", BuildRouletteFreeWindow);
  library.Register("windows/roulette_ads_window", BuildRouletteAdsWindow);
}

void AddShopButton(UiNode buttons, GameWindowMediator& mediator) {
  const UiButton button = AddIconButton(buttons, "Shop", {876, 700, 168, 184, Anchor::Right},
                                        Palette::kGold, "shop", "SHOP");
  auto& view = button.Add<GalleryOpenButtonView>();
  // The dot sits on the button's top right corner, (1044, 700), and stays unseen until its alpha
  // is raised.
  view.notificationIcon = AddNotificationDot(button, {1006, 688, 48, 48}).Add<CanvasGroup>();
  view.notificationIcon->alpha = 0;
  view.attention = AddAttentionAnimation(button);

  // It may go on for minutes, so it is calmer than a tutorial's.
  view.attention->endlessBounce->target = button.icon->Object();
  view.attention->endlessBounce->period = 1.5f;
  view.attention->endlessBounce->maxValue = 0.3f;

  auto& open = button.Add<GalleryOpenButton>();
  open.mediator = mediator;
  open.view = view;
}

}  // namespace smithereens
