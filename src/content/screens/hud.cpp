/*
 * Lays out the window shown during play and wires its widgets to their components. The window
 * refers to the mediator and the mediator to the view, and the view gets three canvas groups: the
 * whole HUD, and within it the widgets and the buttons. Fading the outer group therefore takes
 * both inner ones along, while each inner one can also fade alone. The small helpers each build
 * one widget under the group they are given. The attention animation is shared with other side
 * buttons and mirrors itself according to the button's side.
 */
#include "content/screens/hud.h"

#include "content/screens/photo_screens.h"
#include "content/screens/shop/shop_screens.h"
#include "core/widgets/cycling_animations.h"
#include "core/widgets/endless_animations.h"
#include "core/widgets/progress_bars.h"
#include "screens/drawing/draw_window.h"
#include "screens/hud/game_window.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/hud/gift_progress_bar.h"
#include "screens/hud/hud_widgets.h"
#include "screens/tutorials/draw_button_tutorial.h"
#include "screens/tutorials/input_tutorial.h"
#include "screens/tutorials/tutorial_button.h"
#include "screens/tutorials/tutorials_controller.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"
#include "weapons/input/input_source.h"

namespace smithereens {
namespace {

void AddHealthBar(UiNode widgets) {
  const UiNode health = widgets.Child("Health", {218, 58, 522, 108, Anchor::Top});
  auto& bar = health.Add<FillProgressBar>();
  // The track starts at 316 and the heart ends at 326, so the heart covers just the first 10 units
  // of the fill.
  bar.fillImage = AddBar(health, "Track", {316, 76, 424, 72}, Palette::kAlert);
  // The bar shows full health from the start.
  bar.progress = 1;
  health.Add<HealthProgressBar>().bar = bar;
  AddIcon(health, "heart", {218, 58, 108, 108});  // It must not hide the last of the fill.
}

void AddGiftBar(UiNode widgets) {
  const UiNode gift = widgets.Child("Gift", {351, 156, 381, 80, Anchor::Top});
  const auto fill = AddBar(gift, "Track", {351, 172, 318, 44}, Palette::kNeutral);
  // Starts the fill at zero width, so the bar looks empty before any progress is shown. The height
  // is kept, or the fill would stay invisible however wide it grew.
  fill.Transform().SetSizeDelta({0, fill.Box().height});
  AddIcon(gift, "gift", {652, 156, 80, 80});

  auto& view = gift.Add<LocationPlusCharacterProgressBarView>();
  // A group of its own lets the gift bar fade without the other widgets.
  view.group = gift.Add<CanvasGroup>();
  view.progressFill = fill;
  gift.Add<LocationPlusCharacterProgressBar>().view = view;
}

void AddCoinCounter(UiNode widgets) {
  const UiNode coins = widgets.Child("Coins", {764, 60, 280, 104, Anchor::TopRight});
  AddImage(coins, "Pill", {804, 72, 240, 80}, Skins::Outlined({Palette::kWell}));
  AddIcon(coins, "coin", {764, 60, 104, 104});

  auto& view = coins.Add<MoneyWidgetView>();
  // The whole counter is the part to scale, so pill, coin and amount stay together.
  view.moneyScalePart = coins;
  view.moneyText = AddText(coins, "Amount", {870, 72, 160, 80}, "", LightText(56));
  coins.Add<MoneyWidget>().view = view;
}

void AddRestartButton(UiNode buttons, GameWindowMediator& mediator) {
  AddIconButton(buttons, "Restart", {904, 196, 140, 140, Anchor::TopRight}, Palette::kNeutral,
                "restart")
      .Add<RestartButton>()
      .mediator = mediator;
}

void AddDrawButton(UiNode buttons) {
  const UiButton button = AddIconButton(buttons, "Draw", {876, 916, 168, 184, Anchor::Right},
                                        Palette::kNeutral, "draw", "DRAW");
  auto& open = button.Add<DrawWindowOpenButton>();
  open.view = AddAttentionAnimation(button);
  // The tutorial sits on the buttons' group and only refers to the opener, so it is not part of
  // the button that it points out.
  buttons.Add<DrawButtonTutorial>().button = open;
}

}  // namespace

DrawWindowOpenButtonView& AddAttentionAnimation(const UiButton& button) {
  // The finger comes from the middle of the screen, so that it stays in view.
  const Vec2 center = button.Box().Center();
  // The finger is placed towards the middle. The draw button's centre is at x = 960, right of 540,
  // so this gives -1: the finger is centred at x = 850 and turned by 45. A button on the left gets
  // the mirror image, and one exactly in the middle counts as left.
  const float inwards = center.x > kScreenBox.width / 2 ? -1 : 1;
  const UiNode reach =
      button.Child("Attention", UiBox::Around(center + Vec2(inwards * 110, 100), 170, 170));
  // The tilt belongs to the parent, which leaves the finger's own transform to the tap animation.
  reach.Turn(inwards * -45);
  const auto finger = AddIcon(reach, "hand", reach.Box().Inset(0));
  // Invisible until an animation raises the alpha; without this the finger would show at once.
  finger->SetAlpha(0);

  auto& view = button.Add<DrawWindowOpenButtonView>();
  view.finger = finger;
  // The tap animation and the bounce are separate components, one on the finger and one on the
  // button, and the view holds both.
  view.tapAnimation = finger.Add<TapAnimation>();
  view.endlessBounce = button.Add<EndlessBounce>();
  view.endlessBounce->target = button;
  view.endlessBounce->period = 0.6f;
  view.endlessBounce->maxValue = 0.2f;
  view.endlessBounce->bounceFromStart = false;
  return view;
}

void BuildGameWindow(SceneObject& root) {
  root.SetName("GameWindow");
  const UiNode screen = SetUpCanvas(root, CanvasOrder::Hud);
  auto& window = root.Add<GameWindow>();
  auto& mediator = root.Add<GameWindowMediator>();
  auto& view = root.Add<GameWindowView>();
  window.windowMediator = mediator;
  mediator.view = view;

  // The input surface is a sibling of the HUD group, not a child, so fading the HUD does not touch
  // it. It is added first so that the HUD's buttons lie above it.
  window.inputSource = AddHitArea(screen, "InputSurface", kScreenBox).Add<InputSource>();
  const auto hud = AddGroup(screen, "Hud");
  // The hints and the damage flash hang on the HUD itself, outside the safe area, because they
  // belong to the whole screen and not to its usable part.
  hud.Add<GameWindowTutorialsController>().inputTutorials = AddInputHints(hud);
  mediator.damageIndicator = AddDamageFlash(hud);

  const UiNode safeArea = AddSafeArea(hud);
  const auto widgets = AddGroup(safeArea, "Widgets");
  AddHealthBar(widgets);
  AddGiftBar(widgets);
  AddCoinCounter(widgets);

  const auto buttons = AddGroup(safeArea, "Buttons");
  // The restart button and the settings need the mediator to report to, so it has to exist before
  // this point. AddSettings also stores its menu in the mediator.
  AddRestartButton(buttons, mediator);
  AddSettings(buttons, mediator);
  AddShopButton(buttons, mediator);
  AddDrawButton(buttons);
  AddPhotoButtons(buttons);
  root.Add<GameWindowActivity>().barMediator = AddWeaponBar(buttons);

  // The view gets its groups last, but the mediator already refers to the view, so nothing here
  // may need them earlier.
  view.windowGroup = hud;
  view.widgetsGroup = widgets;
  view.buttonsGroup = buttons;
}

}  // namespace smithereens
