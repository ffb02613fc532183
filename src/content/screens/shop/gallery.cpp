/*
 * Builds the gallery with its four tabs for weapons, locations, characters and faces. A table
 * describes each tab, and one loop makes the tab button, the page behind it and the link between
 * them in the tab switcher. Each page is filled by the function named in its row, which adds a
 * board of cells and, for weapons and faces, buttons below it. The mediator is passed through all
 * of this, so it must exist with its switcher before the loop starts. Pages begin transparent and
 * share one column.
 */
#include "content/screens/shop/gallery_cells.h"
#include "content/screens/shop/shop_screens.h"
#include "screens/gallery/gallery_buttons.h"
#include "screens/gallery/gallery_tabs.h"
#include "screens/gallery/gallery_window.h"
#include "screens/gallery/gallery_window_mediator.h"
#include "screens/gallery/spin_buttons.h"
#include "screens/gallery/unlock_all_layout.h"
#include "screens/photos/photo_buttons.h"

namespace smithereens {
namespace {

constexpr UiBox kFullBoard{24, 376, 1032, 1512, Anchor::Fill};
// Ends at 1692, which leaves 28 units above the buttons at 1720. The full board reaches down to
// 1888, the lower edge of those buttons.
constexpr UiBox kBoardAboveButtons{24, 376, 1032, 1316, Anchor::Fill};

UiNode AddBoard(UiNode page, UiBox box) {
  return AddImage(page, "Board", box, Skins::Outlined({Palette::kWell}, 48));
}

FreeSpinButton& AddFreeSpinButton(UiNode parent) {
  const UiButton button =
      AddWideButton(parent, "FreeSpin", {24, 1720, 506, 168}, Palette::kConfirm, "", "wheel");
  button.label->fontSize = 60;
  auto& view = button.Add<FreeSpinButtonView>();
  view.label = button.label;
  // The button is created without a caption, and the view holds the text to show by default.
  view.defaultText = "FREE SPIN";
  view.background = button.face;
  // The active look is taken from the face as it was just built, so this must run before anything
  // changes the skin.
  view.activeBackgroundSprite = button.face->skin;
  view.disabledBackgroundSprite = Skins::WideButton(Palette::kDisabled);

  auto& freeSpin = button.Add<FreeSpinButton>();
  freeSpin.view = view;
  return freeSpin;
}

void FillWeaponPage(UiNode page, GalleryWindowMediator& mediator) {
  const UiNode board = AddBoard(page, kBoardAboveButtons);
  AddWeaponCells(board, mediator);

  // One parent for both spin buttons, so that a single target is enough to hide them. They are 506
  // wide each with 20 between them.
  const UiNode spins = page.Child("Spins", {24, 1720, 1032, 168, Anchor::Bottom});
  mediator.freeSpinButton = AddFreeSpinButton(spins);
  const UiButton adSpin = AddAdButton(spins, "AdSpin", {550, 1720, 506, 168}, "SPIN");
  adSpin.label->fontSize = 60;
  adSpin.Add<AdsSpinButton>();

  // With nothing left to win, the list takes the buttons' place.
  page.Add<HideIfUnlockAll>().target = spins;
  auto& growth = page.Add<ChangeFullSizeIfUnlockAll>();
  growth.target = board;
  growth.needMinY = true;
  // The space below a full board, 1920 - 376 - 1512 = 32. The grown board thus ends where the
  // boards of the location and character pages do.
  growth.minY = kScreenBox.height - kFullBoard.y - kFullBoard.height;
}

void FillLocationPage(UiNode page, GalleryWindowMediator& mediator) {
  AddLocationCells(AddBoard(page, kFullBoard), mediator);
}

void FillCharacterPage(UiNode page, GalleryWindowMediator& mediator) {
  AddCharacterCells(AddBoard(page, kFullBoard), mediator);
}

void FillFacePage(UiNode page, GalleryWindowMediator& mediator) {
  // Uses the shorter board for good, since the photo button below it has no rule that hides it.
  AddFaceCells(AddBoard(page, kBoardAboveButtons), mediator);
  const UiButton button = AddWideButton(page, "NewPhoto", {220, 1720, 640, 168, Anchor::Bottom},
                                        Palette::kNeutral, "NEW PHOTO", "photo");
  button.label->fontSize = 60;
  button.Add<GalleryTakePhotoOpenButton>();
}

struct TabDescription {
  GalleryTabId id;
  const char* name;
  const char* title;
  const char* icon;
  // Fills the page with its board and cells, and stores in the mediator whatever it has to reach
  // later.
  void (*fill)(UiNode page, GalleryWindowMediator& mediator);
};

constexpr TabDescription kTabs[] = {
    {GalleryTabId::Weapon, "WeaponsTab", "WEAPONS", "tab-weapon", FillWeaponPage},
    {GalleryTabId::Location, "LocationsTab", "LOCATIONS", "tab-location", FillLocationPage},
    {GalleryTabId::Character, "CharactersTab", "CHARACTERS", "tab-character", FillCharacterPage},
    {GalleryTabId::Face, "FacesTab", "FACES", "tab-face", FillFacePage},
};

// The strip cuts off its lower end, so that it seems to stand behind the board.
GalleryTab& AddTabButton(UiNode strip, const TabDescription& description,
                         GalleryWindowMediator& mediator) {
  // The place follows from the id and not from the order of the table, so ids must run from 0
  // without gaps. Id 3 gives 795, and its tab ends at 1032, as far from the strip's right edge as
  // the first tab is from the left one.
  const float x = 48 + 249 * static_cast<float>(description.id);
  const UiButton button = AddButton(strip, description.name, {x, 240, 237, 210},
                                    Skins::Outlined(Palette::kLocked.face, 36));
  auto& opener = button.Add<GalleryTabButton>();
  opener.id = description.id;
  opener.mediator = mediator;

  auto& tab = button.Add<GalleryTab>();
  tab.tabBack = button.face;
  tab.unselectedBack = button.face->skin;
  tab.selectedBack = Skins::Outlined(Palette::kGold.face, 36);
  // The tab ends at 450 and the strip at 380. Even when raised by 28 the tab still reaches 422, so
  // its lower end stays cut off. A rise above 70 would lift it into view.
  tab.selectedRise = 28;
  tab.tabIcon = AddIcon(button.content, description.icon,
                        UiBox::Around({button.Box().Center().x, 318}, 124, 124));
  // Both states use the same picture. The unselected one differs only by its smaller scale and
  // fainter tint.
  tab.selectedIcon = tab.unselectedIcon = IconSprite(description.icon);
  tab.unselectedIconScale = 0.72f;
  tab.unselectedIconTint = WithAlpha(kWhite, 0.8f);
  return tab;
}

CanvasGroup& AddPage(UiNode column, const TabDescription& description,
                     GalleryWindowMediator& mediator) {
  const auto page = AddGroup(column, "Page");
  // Every page starts invisible, the first one included, so a tab has to be selected before any
  // content shows.
  page->alpha = 0;
  AddText(page, "Title", {200, 58, 680, 120, Anchor::Top}, description.title, LightText(88));
  description.fill(page, mediator);
  return *page;
}

}  // namespace

void BuildGalleryWindow(SceneObject& root) {
  root.SetName("GalleryWindow");
  const auto canvas = SetUpCanvas(root, CanvasOrder::Window);
  const auto screen = AddGroup(canvas, "Gallery");
  auto& mediator = root.Add<GalleryWindowMediator>();
  mediator.graphicRaycaster = canvas;
  mediator.view = root.Add<GalleryWindowView>();
  mediator.view->windowGroup = screen;
  // Must be set before the loop below, which writes through this reference.
  mediator.tabSwitcher = root.Add<GalleryTabSwitcher>();
  root.Add<GalleryWindow>().mediator = mediator;

  AddBackdrop(screen);
  const UiNode column = AddSafeArea(screen).Child("Column", {0, 0, 1080, 1920, Anchor::Column});
  const UiNode strip = column.Child("Tabs", {24, 200, 1032, 180, Anchor::Top});
  // Cuts the tab buttons off at the strip's lower edge, which AddTabButton counts on.
  strip.Add<RectClip>();
  for (const TabDescription& description : kTabs) {
    GalleryTab& tab = AddTabButton(strip, description, mediator);
    tab.tabGroup = AddPage(column, description, mediator);
    // Filed by id, so a second row with the same id would replace the first.
    mediator.tabSwitcher->tabs[description.id] = tab;
  }
  // Belongs to the column and not to a page, so it stays in place on every tab. It is added after
  // the pages so that they do not cover it.
  AddCloseButton(column, "Close").Add<GalleryCloseButton>().mediator = mediator;
}

}  // namespace smithereens
