/*
 * Lays out the window in which the player draws a weapon: a sheet of squared paper, the line being
 * drawn and the buttons. All of it hangs from one page group, and the DrawWindow on the root gets
 * references to the parts it works with.
 */
#include "screens/drawing/draw_window.h"

#include "content/screens/hud.h"
#include "screens/drawing/draw_panel.h"

namespace smithereens {
namespace {

constexpr UiBox kPaperBox{100, 450, 880, 960};
constexpr float kGridPitch = 80;
constexpr Color kGridColor = Rgb(0xDCE6F5);
constexpr float kStrokeWidth = 26;

void AddGrid(UiNode paper) {
  const UiBox inside = kPaperBox.Inset(Skins::kOutline);
  const PanelStyle ink = Skins::Flat({kGridColor});
  // Starts one pitch in and stops before the far edge, giving 10 upright rules at 80 to 800 and 11
  // level ones below. Taking off 1.5 centres a rule of 3 on its place.
  for (float x = kGridPitch; x < kPaperBox.width; x += kGridPitch) {
    AddImage(paper, "Rule", {kPaperBox.x + x - 1.5f, inside.y, 3, inside.height}, ink);
  }
  for (float y = kGridPitch; y < kPaperBox.height; y += kGridPitch) {
    AddImage(paper, "Rule", {inside.x, kPaperBox.y + y - 1.5f, inside.width, 3}, ink);
  }
}

DrawPanel& AddDrawingBoard(UiNode page) {
  const auto board = AddImage(page, "Board", {60, 410, 960, 1060}, Skins::Dialog());
  const UiNode paper = AddImage(board, "Paper", kPaperBox, Skins::Outlined({kWhite}, 32));
  AddGrid(paper);
  board->raycastTarget = true;

  auto& panel = board.Add<DrawPanel>();
  panel.panelTransform = page;
  // Set in by a full stroke width, so half a stroke, 13, and its outline still fit on the paper.
  panel.border = paper.Child("Border", kPaperBox.Inset(kStrokeWidth));
  return panel;
}

LineRenderer& AddStroke(UiNode page) {
  auto& line = page.Child("Stroke").Add<LineRenderer>();
  line.width = kStrokeWidth;
  line.color = Palette::kOrange;
  line.outlineWidth = Skins::kOutline;
  line.outlineColor = Palette::kInk;
  return line;
}

}  // namespace

void BuildDrawWindow(SceneObject& root) {
  root.SetName("DrawWindow");
  const auto screen = SetUpCanvas(root, CanvasOrder::Window);
  const auto page = AddGroup(screen, "Page");
  AddDimmer(page);
  AddText(page, "Title", {60, 240, 960, 120}, "DRAW YOUR WEAPON", AccentText(84));

  auto& window = root.Add<DrawWindow>();
  window.windowGroup = page;
  window.drawPanel = AddDrawingBoard(page);
  window.drawPanel->canvas = screen;
  // Added after the board, so that the stroke lies above the paper.
  window.lineRenderer = AddStroke(page);
  window.goButton = AddAdButton(page, "Go", kMainButtonBox, "GO!");
  window.goButton->disabledSkin = Skins::WideButton(Palette::kDisabled);
  window.closeButton = AddCloseButton(AddSafeArea(page), "Close");
}

}  // namespace smithereens
