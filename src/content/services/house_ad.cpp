/*
 * Builds two full-screen overlays: an advertisement card and a board of label and value rows.
 * SetUpOverlay gives both their event system, backdrop and title, and returns the safe area, which
 * then takes the close button. The parts that change later are passed to a HouseAdCard or a
 * MediationDebuggerPanel on `root`. Until then the countdown and the earned mark are switched off
 * and the row texts are empty.
 */
#include "content/services/service_screens.h"
#include "content/ui/kit.h"
#include "engine/platform/sdk/house_ad_screens.h"
#include "engine/ui/controls/event_system.h"

namespace smithereens {
namespace {

// Mirrors the close button: kCloseButtonBox has its centre at (974, 118), as far right of x = 540
// as this is left of it.
constexpr Vec2 kCountdownCenter{106, 118};

// What both screens of the overlay start from. Gives the safe area, which holds the title.
UiNode SetUpOverlay(UiNode screen, std::string_view title) {
  screen.Add<EventSystem>();
  // Added to the screen and not to the safe area, so that it also covers the margins outside that
  // area.
  AddBackdrop(screen, {Palette::kWell});
  const UiNode header = AddSafeArea(screen);
  AddText(header, "Title", {200, 78, 680, 80, Anchor::Top}, title, LightText(48));
  return header;
}

void AddCountdown(UiNode header, HouseAdCard& card) {
  const UiBox box = UiBox::Around(kCountdownCenter, 120, 120, Anchor::TopLeft);
  const UiNode countdown = AddImage(header, "Countdown", box, Skins::Outlined({Palette::kInk}));
  card.countdownRing =
      AddImage(countdown, "Ring", box.Inset(0), Skins::Ring({Palette::kAccent}, 12));
  card.countdownRing->fillMethod = FillMethod::Radial;
  card.countdownText = AddText(countdown, "Seconds", box.Inset(20), "", LightText(64));
  card.countdown = countdown;
  card.countdown->SetActive(false);

  // Takes the same box as the countdown, so that one can replace the other in place.
  const UiNode earned = AddImage(header, "Earned", box, Skins::Outlined(Palette::kConfirm.face));
  AddIcon(earned, "check", UiBox::Around(kCountdownCenter, 78, 78));
  auto& motion = earned.Add<IdleMotion>();
  motion.pulse = 0.07f;
  motion.period = 0.9f;
  card.earnedMark = earned;
  card.earnedMark->SetActive(false);
}

void AddPoster(UiNode poster) {
  constexpr Vec2 kMascotCenter{540, 1100};
  AddLogo(poster, {540, 600}, 0.86f);
  AddImage(poster, "Disc", UiBox::Around(kMascotCenter, 568, 568),
           Skins::Outlined(Palette::kCream.face));
  const UiNode head = AddImage(poster, "Head", UiBox::Around(kMascotCenter, 424, 424),
                               PictureSprite("mascot-head"));
  auto& motion = head.Add<IdleMotion>();
  motion.rock = 7;
  motion.pulse = 0.02f;
  AddText(poster, "Slogan", {130, 1500, 820, 120}, "Thanks for playing!", LightText(72));
}

MediationDebuggerPanel::Row AddFactRow(UiNode board, int index) {
  // Rows are 140 high at a pitch of 160, which leaves gaps of 20: row 0 starts at 310, row 1 at
  // 470. The texts below are placed from the row's own corner, because of Local().
  const UiBox box{110, 310 + 160.f * static_cast<float>(index), 860, 140};
  const UiNode row = AddImage(board, "Row", box, Skins::Cell(Palette::kCream)).Local();
  const auto label = AddText(row, "Label", {40, 20, 420, 86}, "", DarkText(48));
  const auto value = AddText(row, "Value", {480, 20, 340, 86}, "", {48, Palette::kLink, {}});
  label->align = TextAlign::Left;
  value->align = TextAlign::Right;
  return {label, value};
}

}  // namespace

void BuildHouseAdCard(SceneObject& root) {
  const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
  const UiNode header = SetUpOverlay(screen, "ADVERTISEMENT");
  auto& card = root.Add<HouseAdCard>();
  card.closeButton = AddCloseButton(header, "CloseAd");
  AddCountdown(header, card);

  const UiButton poster =
      AddButton(screen, "AdCard", {60, 260, 960, 1580}, Skins::Dialog(Palette::kTray));
  AddPoster(poster.content);
  card.cardButton = poster;
}

void BuildMediationDebugger(SceneObject& root) {
  constexpr int kRows = MediationDebuggerPanel::kRowCount;
  const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
  auto& panel = root.Add<MediationDebuggerPanel>();
  panel.closeButton = AddCloseButton(SetUpOverlay(screen, "MEDIATION DEBUGGER"), "CloseDebugger");

  // The height follows kRows: the last row ends at 290 + 160 * kRows, which stays 70 above the
  // board's lower edge.
  const UiNode board =
      AddImage(screen, "Board", {60, 260, 960, 160 * kRows + 100}, Skins::Dialog(Palette::kTray));
  for (int i = 0; i < kRows; ++i) panel.rows.push_back(AddFactRow(board, i));
}

}  // namespace smithereens
