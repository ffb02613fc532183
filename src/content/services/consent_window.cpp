/*
 * Assembles the consent dialog on the canvas that `root` becomes: backdrop, rays and logo first,
 * then the mascot's dialog with its texts, links and button. Nothing here reacts to a touch. The
 * two links and the button are handed to a GdprWindow on `root`.
 */
#include "content/services/service_screens.h"
#include "content/ui/kit.h"
#include "services/consent/gdpr_window.h"
#include "services/consent/linked_text.h"

namespace smithereens {
namespace {

// The mascot peeks over the dialog's edge: its head is behind, its hands are in front.
UiNode AddDialogWithMascot(UiNode screen) {
  // Spans y 390 to 658 while the dialog starts at 640, so the dialog, added later, covers its
  // lowest 18 units.
  const UiNode head =
      AddImage(screen, "Head", UiBox::Around({540, 524}, 268, 268), PictureSprite("mascot-head"));
  // The pivot is near the lower edge, so the head rocks from the neck and not about its middle.
  head.SetPivot({0.5f, 0.1f});
  auto& motion = head.Add<IdleMotion>();
  motion.rock = 5;
  motion.period = 3;

  const UiNode dialog = AddImage(screen, "Dialog", {90, 640, 900, 1040}, Skins::Dialog());
  for (const float x : {370.f, 710.f}) {
    AddImage(dialog, "Hand", UiBox::Around({x, 644}, 74, 74), Skins::Outlined({Palette::kOrange}));
  }
  return dialog;
}

LinkedText& AddLink(UiNode dialog, std::string name, float y, std::string_view text) {
  const auto link =
      AddText(dialog, std::move(name), UiBox::Around({540, y}, 480, 80), text, LinkText(48));
  // Must follow AddText, which turns raycastTarget off. The 80-high box gets 26 units of padding
  // above and below; with the links 140 apart, their areas stay 8 units clear of each other.
  MakeTouchable(link, *link);
  return link.Add<LinkedText>();
}

}  // namespace

void BuildConsentWindow(SceneObject& root) {
  root.SetName("GdprWindow");
  const UiNode screen = SetUpCanvas(root, CanvasOrder::Dialog);
  AddBackdrop(screen);
  AddRays(screen, {540, 1000});
  AddLogo(screen, {540, 230}, 0.9f);

  const UiNode dialog = AddDialogWithMascot(screen);
  AddText(dialog, "Title", {140, 720, 800, 120}, "WELCOME!", DarkText(92));
  AddText(dialog, "Body", {130, 860, 820, 210},
          "By tapping Accept you agree to\nour Terms of Use and confirm that\n"
          "you have read our Privacy Policy.",
          DarkText(46))
      ->lineSpacing = 1.4f;

  auto& window = root.Add<GdprWindow>();
  window.termOfServiceText = AddLink(dialog, "TermsOfUse", 1168, "Terms of Use");
  window.privacyPolicyText = AddLink(dialog, "PrivacyPolicy", 1308, "Privacy Policy");
  window.acceptButton =
      AddWideButton(dialog, "Accept", {220, 1428, 640, 172}, Palette::kConfirm, "ACCEPT");
}

}  // namespace smithereens
