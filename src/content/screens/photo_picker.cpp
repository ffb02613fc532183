/*
 * Builds the screen on which the player picks a photo from a scrolling grid. PhotoGrid on the root
 * receives everything it needs: the list, a fixed pool of cells, the spacing, and the notes for
 * looking, for an empty folder and for an unreadable file. The builder only creates these parts
 * and hides none of the notes, so which one shows is left to the grid. Cells are made alike, in
 * one corner, and carry no photo yet.
 */
#include "content/screens/photo_screens.h"
#include "engine/platform/sdk/photo_grid.h"
#include "engine/ui/controls/event_system.h"

namespace smithereens {
namespace {

constexpr UiBox kBoard{24, 230, 1032, 1540, Anchor::Column};
constexpr float kCellSize = 312;
constexpr float kGap = 20;
constexpr int kRows = 8;  // Enough for the tallest screen.

// Every cell gets the same box in the content's top left corner; the grid's pitch and margin hold
// the real spacing. The returned parts are the button, the photo and the mark for a file that
// cannot be read.
PhotoGrid::Cell AddCell(UiNode content) {
  const UiBox box{content.Box().x, content.Box().y, kCellSize, kCellSize, Anchor::TopLeft};
  const UiButton button = AddButton(content, "Cell", box, Skins::Cell(Palette::kCream));
  const UiNode well = AddImage(button.content, "Well", button.content.Box().Inset(18),
                               Skins::Outlined({Palette::kTrack}, 24, 4));
  AddIcon(well, "pick", UiBox::Around(well.Box().Center(), 110, 110))->SetAlpha(0.35f);
  const UiNode unreadable =
      AddIcon(well, "close", UiBox::Around(well.Box().Center() + 46.f, 64, 64));

  // Added after the placeholder icon and the mark, so that a shown photo covers them. The inset of
  // 4 matches the well's outline, and the radius of 20 is its 24 less those 4.
  auto& picture = well.Child("Picture", well.Box().Inset(4)).Add<RawImage>();
  picture.fit = PictureFit::Cover;
  picture.cornerRadius = 20;
  return {button, picture, unreadable};
}

// The mascot over a headline, in the middle of the board.
UiNode AddNote(UiNode board, std::string name, std::string_view headline) {
  const UiNode note = board.Child(std::move(name));
  const auto mascot = AddMedallion(note, {540, 800}, 250);
  // The medallion comes with an empty portrait, so the mascot's picture is set here.
  mascot->skin = PictureSprite("mascot-head");
  mascot.Add<IdleMotion>().rock = 7;
  AddText(note, "Headline", {90, 1130, 900, 110}, headline, AccentText(84));
  return note;
}

UiNode AddEmptyNote(UiNode board) {
  const UiNode note = AddNote(board, "Empty", "NO PHOTOS YET");
  AddText(note, "Advice", {90, 1260, 900, 150},
          "Save one in your Pictures folder\nand it will show up here.", LightText(48));
  return note;
}

// Told as a cell tells a photo that cannot be read.
UiNode AddUnreadableNote(UiNode screen) {
  // Takes the same box as the hint about dropping a photo, so it can stand in for it but not
  // beside it.
  const UiRow note(screen, "Unreadable", {60, 1800, 960, 70, Anchor::Bottom});
  note.Icon("close", 64);
  note.Text("That file cannot be read as a photo", LightText(42));
  return note;
}

}  // namespace

void BuildPhotoPicker(SceneObject& root) {
  const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
  // This root brings its own event system, which the other window builders do not add.
  root.Add<EventSystem>();
  auto& grid = root.Add<PhotoGrid>();
  AddBackdrop(screen);

  const UiNode board = AddImage(screen, "Board", kBoard, Skins::Outlined({Palette::kWell}, 56));
  const ScrollList list = AddScrollList(board, "Photos", kBoard.Inset(8), UiAxis::Vertical, 0);
  AddScrollIndicator(list, {1034, 280, 10, 1440, Anchor::RightEdge}, *list);
  grid.list = list;
  // A cell of 312 and a gap of 20 give a pitch of 332. Half a gap, 10, is kept as the margin.
  grid.pitch = Vec2(kCellSize + kGap);
  grid.margin = kGap / 2;
  // The pool depends on the screen and not on the number of photos: 8 rows of 332 cover 2656
  // units. The column count is read from the grid, so a change to it must come before this loop.
  for (int i = 0; i < kRows * grid.columns; ++i) grid.cells.push_back(AddCell(list.content));
  // While the Pictures folder is read, which a share may take long to answer.
  grid.lookingNote = AddNote(board, "Looking", "LOOKING FOR PHOTOS");
  // The looking and the empty note share one place on the board, mascot over mascot.
  grid.emptyNote = AddEmptyNote(board);
  grid.hint = AddText(screen, "Hint", {60, 1800, 960, 70, Anchor::Bottom},
                      "You can also drop a photo on this window", LightText(42));
  grid.unreadableNote = AddUnreadableNote(screen);

  const UiNode header = AddSafeArea(screen);
  // The title is left empty for the grid to fill in. It sits in the safe area with the close
  // button, while the board keeps its own box.
  grid.title = AddText(header, "Title", {200, 68, 680, 100, Anchor::Top}, "", LightText(80));
  grid.closeButton = AddCloseButton(header, "Close");
}

}  // namespace smithereens
