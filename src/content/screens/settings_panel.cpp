/*
 * Adds the settings button to the HUD, together with the panel it opens. The panel starts out
 * closed and holds a close button, the vibration switch and the privacy link. SettingsMenu refers
 * to the groups of both the button and the panel, so it can trade one for the other, and the
 * mediator that the buttons call gets the menu.
 */
#include "content/screens/hud.h"
#include "screens/hud/game_window_mediator.h"
#include "screens/hud/settings_menu.h"
#include "services/consent/linked_text.h"

namespace smithereens {
namespace {

// Two faces in one place, of which one is shown.
void AddVibrationSwitch(UiNode panel) {
  constexpr UiBox kBox{48, 208, 140, 140};
  const UiButton button = AddIconButton(panel, "Vibration", kBox, Palette::kConfirm, "vibrate-on");
  // The off face hangs on the button and not on its content, because the content is the on face:
  // hiding that must not hide this one too.
  const UiNode off = AddImage(button, "Off", kBox, Skins::IconButton(Palette::kDisabled));
  AddIcon(off, "vibrate-off", UiBox::Around(button.content.Box().Center(), 88, 88));

  auto& vibration = button.Add<Settings::VibrationButton>();
  vibration.onIcon = button.content;
  vibration.offIcon = off;
}

LinkedText& AddPrivacyLink(UiNode panel) {
  const auto link =
      AddText(panel, "PrivacyPolicy", {24, 380, 188, 140}, "Privacy\nPolicy", LinkText(42));
  link->lineSpacing = 1.4f;
  // Makes the text itself the target for touches, since LinkedText needs to receive them.
  MakeTouchable(link, *link);
  return link.Add<LinkedText>();
}

}  // namespace

void AddSettings(UiNode buttons, GameWindowMediator& mediator) {
  const UiButton open = AddIconButton(buttons, "Settings", {36, 48, 140, 140, Anchor::TopLeft},
                                      Palette::kNeutral, "settings");
  open.Add<SettingsOpenButton>().mediator = mediator;

  const auto panel = AddImage(buttons, "SettingsPanel", {12, 24, 212, 530, Anchor::TopLeft},
                              Skins::Raised(Palette::kCream, 44, 16));
  // Without this, touches between the panel's controls would fall through to the game beneath.
  panel->raycastTarget = true;
  AddCloseButton(panel, "CloseSettings", {48, 48, 140, 140}).Add<SettingsCloseButton>().mediator =
      mediator;
  AddVibrationSwitch(panel);

  auto& closed = panel.Add<CanvasGroup>();
  closed.alpha = 0;
  // Alpha 0 only makes the panel invisible. Both flags must be off as well, or the closed panel
  // would still catch touches meant for the button under it.
  closed.interactable = closed.blocksRaycasts = false;

  auto& menu = buttons.Add<SettingsMenu>();
  menu.openButtonGroup = open.Add<CanvasGroup>();
  menu.menuGroup = closed;
  menu.privacyPolicyText = AddPrivacyLink(panel);
  mediator.settingsMenu = menu;
}

}  // namespace smithereens
