/*
 * Builds the contents of the four gallery boards: weapons, locations, characters and faces. Each
 * public function walks its ids or slots, asks a Grid for the box of the next cell, makes a plain
 * button with AddCell and lets the builder for that kind fill it. The weapon, location and
 * character builders create a view with looks for the locked, owned and selected states, then
 * finish in AddItem, which ties the view, id and mediator to an item. Face cells have no separate
 * view or id; a GalleryFaceManager collects them, and the mediator gets that manager.
 */
#include "content/screens/shop/gallery_cells.h"

#include <algorithm>

#include "core/helpers/enum_utility.h"
#include "screens/gallery/cells/face_items.h"
#include "screens/gallery/cells/rewarded_items.h"
#include "screens/gallery/cells/weapon_item.h"
#include "screens/gallery/gallery_window_mediator.h"
#include "screens/photos/crop_photo_data.h"

namespace smithereens {
namespace {

using enum WeaponId;

// The order here is the order on the board. Locations and characters take their ids from
// EnumUtility, but a WeaponId gets a cell only if it is listed here. AddWeaponCells also sizes its
// scroll list from the length of this array.
constexpr WeaponId kWeapons[] = {
    Tap,         Tennis_Ball, Hand,    Baseball_Bat,    Knife, Toy_Pistol,
    Iron,        Sword,       Pick,    Grenade,         AK,    Omnicator,
    Electricity, Jedi_Saber,  Tornado, Grenade_Laucher, BFG};

// Cells in rows, from the top left of the board.
struct Grid {
  static constexpr Vec2 kOrigin{52, 404};
  static constexpr float kGap = 20;

  // Fills row by row: the remainder gives the column, the quotient the row. In kWeaponGrid index 4
  // is column 1, row 1, so its corner is (52 + 332, 404 + 364) = (384, 768).
  UiBox Cell(std::size_t index) const {
    const Vec2 corner = kOrigin + Vec2(index % columns, index / columns) * (size + kGap);
    return {corner.x, corner.y, size.x, size.y, Anchor::Top};
  }

  Vec2 size;
  std::size_t columns;
};

// Each grid spans the same 976 units, from x 52 to 1028: three columns of 312 with two gaps, or
// two of 478 with one. A change to a width or to the gap has to keep that sum.
constexpr Grid kWeaponGrid{{312, 344}, 3};
constexpr Grid kLocationGrid{{478, 472}, 2};
constexpr Grid kCharacterGrid{{312, 349}, 3};
constexpr Grid kFaceGrid{{312, 406}, 3};

constexpr float kPictureRadius = 20;

// Its content is laid out from its own top left.
UiButton AddCell(UiNode parent, std::string name, UiBox box) {
  const UiNode cell = parent.Child(std::move(name), box).Local();
  auto& face = cell.Add<ImageGraphic>();
  face.skin = Skins::Cell(Palette::kCream);
  return DressButton({cell, face}, cell.Add<Button>());
}

// "WeaponKnife", "LocationSpace".
template <class Id>
std::string CellName(std::string_view kind, Id id) {
  return fmt::format("{}{}", kind, EnumUtility::GetName(id));
}

// View is a view component for weapons, locations and characters, but the item itself for faces,
// so either sort must have both fields. The disc is placed from the bottom right corner: in a 312
// by 344 cell its point is (262, 288).
template <class View>
void AddSelection(const UiButton& cell, View& view) {
  view.selectionFrame = AddSelectionFrame(cell);
  view.selectionCheckmark = AddCheckDisc(cell, {cell.Box().width - 50, cell.Box().height - 56});
}

// The ring lies 2 units outside the picture, so its radius grows by the same 2 to keep the corners
// parallel.
void AddPictureOutline(UiNode picture) {
  AddImage(picture, "Outline", picture.Box().Inset(-2),
           Skins::Ring({Palette::kInk}, 6, kPictureRadius + 2));
}

// Where a cell's picture lies in each of its states.
struct PictureBoxes {
  UiBox locked, owned, selected;
};

// Gives the icon, which fills the picture.
UiNode AddPicture(const UiButton& cell, GalleryItemView& view, const PictureBoxes& boxes) {
  // Only the width and height are used below, so the boxes must be measured from the content's own
  // top left.
  const UiBox& top = cell.content.Box();
  const auto lookOf = [&top](Tone tone, UiBox box, Lettering lettering) {
    // Turns a box with y down into two corner offsets with y up: bottom left from the content's
    // bottom left, top right from its top right. The owned weapon box (70, 88, 216, 216) in a 312
    // by 344 cell gives (70, 40) and (-26, -88).
    const Rect offsets{{box.x, top.height - box.y - box.height},
                       {box.x + box.width - top.width, -box.y}};
    return GalleryItemLook{Skins::Cell(tone), offsets, lettering.color, lettering.style};
  };
  view.background = cell.face;
  view.lockedLook = lookOf(Palette::kLocked, boxes.locked, LightText(0));
  view.ownedLook = lookOf(Palette::kCream, boxes.owned, DarkText(0));
  view.selectedLook = lookOf(Palette::kSelected, boxes.selected, DarkText(0));

  const UiNode picture = cell.content.Child("Picture");
  const auto icon = AddImage(picture, "Icon", top.Inset(0));
  view.picture = picture;
  view.icon = icon;
  return icon;
}

// The builders call this last, so the selection frame and disc are added after the picture, texts
// and badges of the cell.
template <class Item, class Id, class View>
Item& AddItem(const UiButton& cell, Id id, View& view, GalleryWindowMediator& mediator) {
  AddSelection(cell, view);
  auto& item = cell.Add<Item>();
  item.id = id;
  item.view = view;
  item.mediator = mediator;
  return item;
}

CanvasGroup& AddCoinWarning(UiNode content) {
  const UiNode plate =
      AddImage(content, "Warning", {18, 82, 276, 158}, Skins::Badge(Palette::kAlert, 8));
  AddText(plate, "First", {34, 102, 244, 52}, "NOT ENOUGH", LightText(38));
  AddText(plate, "Second", {34, 152, 244, 64}, "COINS", LightText(52));
  // The group sits on the plate that holds both lines, so one alpha fades the whole warning. It
  // starts at 0, unseen.
  auto& group = plate.Add<CanvasGroup>();
  group.alpha = 0;
  return group;
}

GalleryWeaponItem& AddWeaponCell(const UiButton& cell, WeaponId id,
                                 GalleryWindowMediator& mediator) {
  constexpr UiBox kOwned = UiBox::Around({178, 196}, 216, 216);
  auto& view = cell.Add<GalleryWeaponItemView>();
  // The locked picture is smaller and higher, 190 wide around y 162, because the price badge takes
  // the cell from y 246 down. Owned and selected share one box, so selecting a weapon doesn't move
  // its picture.
  view.iconTarget = AddPicture(cell, view, {UiBox::Around({178, 162}, 190, 190), kOwned, kOwned});
  view.yTarget = 14;
  view.bounceTarget = cell;
  view.maxValue = 0.12f;  // It stays clear of its neighbours.

  view.name = AddText(cell.content, "Name", {22, 26, 268, 52}, "", DarkText(38));
  AddIcon(cell.content, "damage", UiBox::Around({54, 112}, 52, 52));
  view.damage = AddText(cell.content, "Damage", {20, 142, 68, 40}, "", DarkText(34));
  view.texts = {view.name, view.damage};

  const PriceBadge badge = AddPriceBadge(cell.content, {18, 246, 276, 74});
  view.moneyPart = badge;
  view.moneyText = badge.price;
  view.notEnoughMoneyCg = AddCoinWarning(cell.content);
  return AddItem<GalleryWeaponItem>(cell, id, view, mediator);
}

GalleryLocationItem& AddLocationCell(const UiButton& cell, LocationId id,
                                     GalleryWindowMediator& mediator) {
  constexpr UiBox kAboveName{20, 20, 438, 338};
  auto& view = cell.Add<GalleryLocationItemView>();
  // The outline is a child of the icon, so it goes along when the picture changes place between
  // states. The locked and owned box ends at y 358, above the name at 372, while the selected one
  // reaches down to 430, over the name's band.
  AddPictureOutline(AddPicture(cell, view, {kAboveName, kAboveName, {26, 26, 426, 404}}));
  view.icon->fit = PictureFit::Cover;
  view.icon->cornerRadius = kPictureRadius;
  view.name = AddText(cell.content, "Name", {30, 372, 418, 64}, "", DarkText(48));

  // Lock and badge share one parent, so adsPart can show or hide them together. The badge covers y
  // 368 to 444, the same band as the name.
  const UiNode locked = cell.content.Child("Locked");
  AddImage(locked, "Disc", UiBox::Around({76, 76}, 92, 92), Skins::Outlined({Palette::kWell}));
  AddIcon(locked, "lock", UiBox::Around({76, 74}, 54, 54));
  AddAdBadge(locked, {123, 368, 232, 76});
  view.adsPart = locked;
  return AddItem<GalleryLocationItem>(cell, id, view, mediator);
}

GalleryCharacterItem& AddCharacterCell(const UiButton& cell, CharacterId id,
                                       GalleryWindowMediator& mediator) {
  constexpr UiBox kAboveName = UiBox::Around({156, 134}, 232, 232);
  auto& view = cell.Add<GalleryCharacterItemView>();
  // As with locations, the picture ends above the name (y 250 against 258) until the cell is
  // selected. Then it grows from 232 to 276 and reaches y 310, into the name's band.
  AddPicture(cell, view, {kAboveName, kAboveName, UiBox::Around({156, 172}, 276, 276)});
  view.name = AddText(cell.content, "Name", {24, 258, 264, 60}, "", DarkText(44));

  const UiNode locked = cell.content.Child("Locked");
  AddIcon(locked, "lock", UiBox::Around({46, 48}, 54, 54));
  AddAdBadge(locked, {40, 246, 232, 76});
  view.adsPart = locked;
  return AddItem<GalleryCharacterItem>(cell, id, view, mediator);
}

// This cell stands for having no photo of one's own, so its picture and text are fixed. It gets no
// id and no mediator here; AddFaceCells hands it to the manager as clearFaceButton.
DefaultFaceItem& AddDefaultFaceCell(const UiButton& cell) {
  AddImage(cell.content, "Picture", UiBox::Around({156, 218}, 250, 250),
           PictureSprite("mascot-head"));
  AddText(cell.content, "Name", {24, 28, 264, 60}, "Default", DarkText(44));
  auto& item = cell.Add<DefaultFaceItem>();
  AddSelection(cell, item);
  return item;
}

FaceItem& AddFaceCell(const UiButton& cell) {
  const UiNode photo = cell.content.Child("Photo", {22, 22, 268, 348});
  AddPictureOutline(photo);
  auto& item = cell.Add<FaceItem>();
  // No texture is set here, only how one will be fitted. The corner radius must match the one
  // AddPictureOutline uses, or the ring and the photo would part at the corners.
  item.iconImage = photo.Add<RawImage>();
  item.iconImage->fit = PictureFit::Cover;
  item.iconImage->cornerRadius = kPictureRadius;
  AddSelection(cell, item);
  return item;
}

}  // namespace

void AddWeaponCells(UiNode board, GalleryWindowMediator& mediator) {
  const UiBox view = board.Box().Inset(Skins::kOutline);
  const UiBox last = kWeaponGrid.Cell(std::size(kWeapons) - 1);
  // Leaves as much room below the last row as there is above the first. With 17 weapons the last
  // cell is index 16, in row 5, and ends at y 2224 + 344 = 2568; the top margin is then added, and
  // the view's own y taken off because the length counts from there.
  const float length = last.y + last.height + (Grid::kOrigin.y - view.y) - view.y;
  const ScrollList list = AddScrollList(board, "WeaponList", view, UiAxis::Vertical, length);
  const auto indicator =
      AddScrollIndicator(board, {1033, 428, 12, view.height - 92, Anchor::RightEdge}, *list);
  indicator->handle->Object().Get<Graphic>().SetAlpha(0.6f);
  mediator.weaponScroll = list;

  for (std::size_t i = 0; const WeaponId id : kWeapons) {
    const UiButton cell = AddCell(list.content, CellName("Weapon", id), kWeaponGrid.Cell(i++));
    mediator.weaponItems.push_back(AddWeaponCell(cell, id, mediator));
  }
  mediator.attention = board.Add<GalleryWeaponAttention>();
  // Comes after the loop, once weaponItems holds the whole board.
  mediator.attention->items = mediator.weaponItems;
}

// These cells stand directly on the board, with no scroll list. Six locations fill three rows down
// to y 1860; a seventh would start a row at y 1880.
void AddLocationCells(UiNode board, GalleryWindowMediator& mediator) {
  for (std::size_t i = 0; const LocationId id : EnumUtility::GetValues<LocationId>()) {
    const UiButton cell = AddCell(board, CellName("Location", id), kLocationGrid.Cell(i++));
    mediator.locationItems.push_back(AddLocationCell(cell, id, mediator));
  }
}

// The character that everyone starts with comes first.
void AddCharacterCells(UiNode board, GalleryWindowMediator& mediator) {
  // The list starts with Stickman, and the copy then appends the other ids in enum order, leaving
  // him out so that he doesn't appear twice. Values A, Stickman, B become Stickman, A, B.
  std::vector ids{CharacterId::Stickman};
  std::ranges::remove_copy(EnumUtility::GetValues<CharacterId>(), std::back_inserter(ids),
                           CharacterId::Stickman);
  for (std::size_t i = 0; const CharacterId id : ids) {
    const UiButton cell = AddCell(board, CellName("Character", id), kCharacterGrid.Cell(i++));
    mediator.characterItems.push_back(AddCharacterCell(cell, id, mediator));
  }
}

void AddFaceCells(UiNode board, GalleryWindowMediator& mediator) {
  auto& faces = board.Add<GalleryFaceManager>();
  faces.clearFaceButton = AddDefaultFaceCell(AddCell(board, "DefaultFace", kFaceGrid.Cell(0)));
  // Grid cell 0 belongs to the default face, so slots count from 1. Face1 therefore stands in grid
  // cell 1 but is faceItems[0].
  for (int slot = 1; slot <= CropPhotoData::kMaxCount; ++slot) {
    const UiButton cell = AddCell(board, fmt::format("Face{}", slot), kFaceGrid.Cell(slot));
    faces.faceItems.push_back(AddFaceCell(cell));
  }
  mediator.facesManager = faces;
}

}  // namespace smithereens
