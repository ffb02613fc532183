/*
 * Builds the weapon bar at the bottom of the HUD and the data for sliding it open and shut.
 * AddWeaponBar creates the mediator first, since nearly all the parts keep a link to it, then the
 * handles, the tray, the items and the overlay that opens a closed bar. ItemRow spaces the shown
 * items each frame and leaves their height alone. Everything is laid out open, and the closed
 * positions are worked out from that by the drop constants.
 */
#include "content/screens/hud.h"
#include "core/helpers/enum_utility.h"
#include "screens/weapon_bar/bar_items.h"
#include "screens/weapon_bar/weapon_bar_mediator.h"
#include "screens/weapon_bar/weapon_bar_reorder.h"
#include "screens/weapon_bar/weapon_bar_view.h"

// The boxes are those of the open bar.
namespace smithereens {
namespace {

constexpr UiBox kBarBox{0, 1640, 1080, 280, Anchor::BottomEdge};
constexpr UiBox kListBox{0, 1620, 1080, 300, Anchor::Fill};
constexpr UiBox kItemBox{30, 1672, 188, 188, Anchor::Left};
constexpr float kItemPitch = 208;

// How far each sinks on the screen when the bar closes.
constexpr float kBarDrop = 172;
// Fixed items sink less than the bar, flexible ones more. From a top of 1672 the first come to
// 1700 and the second to 1856, so just 64 units of a slot still show above the bottom at 1920.
constexpr float kFixedItemDrop = 28;
constexpr float kFlexibleItemDrop = 184;

// Lines up the shown items, and makes their list just long enough.
class ItemRow final : public Component {
 public:
  // An inactive child is skipped and leaves no gap. Three shown items have their centres at 124,
  // 332 and 540, and the list becomes 664 wide: the last item ends at 634, plus a margin of 30.
  void LateUpdate() override {
    float end = kItemBox.x;
    for (SceneObject* item : Object().Children()) {
      if (!item->IsActiveSelf()) continue;
      const Vec3 place(end + kItemBox.width / 2, item->LocalPosition().y, 0);
      // Keeps y as it is, and writes only on a change, so a row at rest isn't set again every
      // frame.
      if (item->LocalPosition() != place) item->SetLocalPosition(place);
      end += kItemPitch;
    }
    auto& list = Object().Get<RectTransform>();
    const Vec2 size(end - kItemPitch + kItemBox.width + kItemBox.x, list.SizeDelta().y);
    if (list.SizeDelta() != size) list.SetSizeDelta(size);
  }
};

UiPart<ImageGraphic> AddPicture(const UiButton& cell, Sprite picture) {
  return AddImage(cell.content, "Picture", UiBox::Around(cell.content.Box().Center(), 138, 138),
                  std::move(picture));
}

template <class View>
View& AddSelectableView(const UiButton& cell) {
  // Frame and disc share one parent, so a single switch shows or hides the selection. The disc
  // sits near the cell's top right corner, at (204, 1678).
  const UiNode marks = cell.Child("Selection");
  AddSelectionFrame(marks);
  AddCheckDisc(marks, {kItemBox.x + kItemBox.width - 14, kItemBox.y + 6});

  auto& view = cell.Add<View>();
  view.background = cell.face;
  view.selected = Skins::Cell(Palette::kSelected);
  view.unselected = Skins::Cell(Palette::kCream);
  view.selectionMarks = marks;
  return view;
}

template <class View>
View& AddSlidingView(UiNode item, UiNode cell) {
  auto& view = item.Add<View>();
  view.contentRect = cell;
  // Relative to the tray's content, which itself sinks by 28. The cell goes down 156 more, 184 on
  // the screen in all. The cell moves and not the item, whose place in the row belongs to ItemRow.
  view.hiddenLocalPositionY = kFixedItemDrop - kFlexibleItemDrop;
  return view;
}

WeaponBarItem& AddCurrentItem(UiNode row) {
  const UiButton cell = AddButton(row, "CurrentWeapon", kItemBox, Skins::Cell(Palette::kSelected));
  // Left without a picture here; the view keeps the icon so that it can show the weapon in hand.
  const auto picture = AddPicture(cell, {});
  auto& item = cell.Add<WeaponBarItem>();
  item.view = AddSelectableView<WeaponBarItemView>(cell);
  item.view->icon = picture;
  return item;
}

DrawBarItem& AddDrawItem(UiNode row) {
  const UiButton cell = AddButton(row, "DrawItem", kItemBox, Skins::Cell(Palette::kCream));
  AddPicture(cell, IconSprite("draw"));
  auto& item = cell.Add<DrawBarItem>();
  item.view = AddSelectableView<DrawBarItemView>(cell);
  return item;
}

OpenedBarItem& AddSlot(UiNode row, std::size_t number) {
  const UiNode place = row.Child("Item", kItemBox);
  const UiBox box = kItemBox.Inset(0);
  // The blank lies behind the button and is its parent, so sliding the blank moves both. It starts
  // at alpha 0 because the bar starts open; the view holds both backgrounds to swap one for the
  // other.
  const auto blank = AddImage(place, "Blank", box, Skins::Cell(Palette::kLocked));
  const UiButton cell =
      AddButton(blank, fmt::format("Slot{}", number), box, Skins::Cell(Palette::kCream));
  blank->SetAlpha(0);

  auto& view = AddSlidingView<OpenedBarItemView>(place, blank);
  view.icon = AddPicture(cell, {});
  view.openBackIcon = cell.face;
  view.hideBackIcon = blank;
  view.newIndicator = AddNewTag(cell, {box.x + 74, box.y - 24, 124, 56});

  auto& item = place.Add<OpenedBarItem>();
  item.button = cell;
  item.view = view;
  return item;
}

MoreBarItem& AddMoreItem(UiNode row) {
  const UiNode place = row.Child("Item", kItemBox);
  const UiButton cell =
      AddIconButton(place, "More", kItemBox.Inset(0), Palette::kConfirm, "more", "MORE");
  auto& item = place.Add<MoreBarItem>();
  item.button = cell;
  item.view = AddSlidingView<MoreBarItemView>(place, cell);
  // With the content's own 28 this takes it down 308 in all, so its top lands at 1980, below the
  // edge at 1920.
  item.view->hiddenLocalPositionY = -kBarBox.height;  // It has no blank look, so it leaves whole.
  return item;
}

// Gives the items that sink with the bar.
std::vector<Ref<BarFlexibleItem>> AddItems(UiNode row, WeaponBarMediator& mediator) {
  auto& reorder = row.Add<WeaponBarReorder>();
  mediator.reorder = reorder;
  reorder.weaponItem = AddCurrentItem(row);
  reorder.drawItem = AddDrawItem(row);
  reorder.weaponItem->mediator = reorder.drawItem->mediator = mediator;

  // Two slots fewer than WeaponId has values. Numbers count from 1, so Slot1 is otherItems[0].
  const std::size_t slots = EnumUtility::GetValues<WeaponId>().size() - 2;
  for (std::size_t number = 1; number <= slots; ++number) {
    reorder.otherItems.push_back(AddSlot(row, number));
  }
  // The "more" item joins this list because it sinks too, but stays out of otherItems, the list
  // that the reordering gets. It is created last, which puts it at the end of the row.
  std::vector<Ref<BarFlexibleItem>> flexible(reorder.otherItems.begin(), reorder.otherItems.end());
  flexible.push_back(AddMoreItem(row));
  for (const auto& item : flexible) item->mediator = mediator;
  return flexible;
}

// A tab that stands behind the tray.
template <class Action>
CanvasGroup& AddHandle(UiNode bar, std::string name, std::string_view icon,
                       WeaponBarMediator& mediator) {
  // Both handles have this box, so only one should show at a time. It reaches down to 1694, past
  // the tray's top at 1640, and the tray, added later, covers that lower end.
  const UiButton handle = AddButton(bar, std::move(name), {862, 1504, 188, 190, Anchor::TopRight},
                                    Skins::Raised(Palette::kTray, 36, 0, 10));
  AddIcon(handle.content, icon, UiBox::Around({956, 1576}, 84, 84));
  handle.Add<Action>().barMediator = mediator;
  return handle.Add<CanvasGroup>();
}

// While the bar is closed, its strip and the weapon in hand both open it.
Button& AddOverlayButton(UiNode bar, WeaponBarMediator& mediator) {
  // The strip starts at 30 + 2 * 208 = 446, to the right of the first two items, so the draw item
  // keeps its own touches.
  const float stripStart = kItemBox.x + 2 * kItemPitch;
  const UiNode overlay =
      AddHitArea(bar, "ClosedBar", {stripStart, 1640, 1080 - stripStart, 280, Anchor::Fill});
  // Written for the open bar, so it starts at 1672 + 28 - 172 = 1528. Once the bar has sunk by 172
  // it starts at 1700, just where the weapon in hand then stands.
  AddHitArea(overlay, "OverCurrentWeapon",
             {0, kItemBox.y + kFixedItemDrop - kBarDrop, kItemBox.x + 198, 392, Anchor::TopLeft});
  auto& button = overlay.Add<Button>();
  overlay.Add<WeaponBarOpenButton>().barMediator = mediator;
  return button;
}

// The tray itself takes the drags, so that nothing unseen stands over the floor when it is closed.
ScrollList AddTray(UiNode bar, WeaponBarMediator& mediator) {
  const ScrollList list = AddScrollList(bar, "Tray", kListBox, UiAxis::Horizontal, 1080);
  list->viewport->Object().Get<HitArea>().raycastTarget = false;

  const auto face = AddImage(list, "Face", {-20, 1640, 1120, 300, Anchor::Fill},
                             Skins::Outlined(Palette::kTray.face, 0));
  AddImage(face, "BelowSafeArea", {-20, 1920, 1120, 240, Anchor::BottomEdge},
           Skins::Flat({Palette::kTray.face.bottom}));
  face->raycastTarget = true;
  // Puts the face behind the items, although it was added after the viewport.
  face.Object().SetSiblingIndex(0);

  auto& scroll = bar.Add<BarScroll>();
  scroll.scrollRect = list;
  scroll.scrollbar = AddScrollIndicator(list, {30, 1882, 1020, 16, Anchor::BottomEdge}, *list);
  scroll.slider = bar.Child("ScrollPosition").Add<Slider>();
  // From here on ItemRow sets the width of the content, replacing the 1080 given above.
  list.content.Add<ItemRow>();
  mediator.scroll = scroll;
  return list;
}

}  // namespace

WeaponBarMediator& AddWeaponBar(UiNode buttons) {
  const UiNode bar = buttons.Child("WeaponBar", kBarBox);
  auto& mediator = bar.Add<WeaponBarMediator>();
  bar.Add<WeaponBar>().barMediator = mediator;

  auto& openButton = AddHandle<WeaponBarOpenButton>(bar, "OpenBar", "up", mediator);
  auto& closeButton = AddHandle<WeaponBarCloseButton>(bar, "CloseBar", "down", mediator);
  // The bar is built open, so only the closing handle shows at first.
  openButton.alpha = 0;
  const ScrollList list = AddTray(bar, mediator);
  const auto items = AddItems(list.content, mediator);
  auto& overlayButton = AddOverlayButton(bar, mediator);

  auto& show = bar.Add<WeaponBarShow>();
  auto& hide = bar.Add<WeaponBarHide>();
  // Both switches get the same parts and differ only in the target positions set below.
  for (WeaponBarSwitch* each : std::initializer_list<WeaponBarSwitch*>{&show, &hide}) {
    each->mediator = mediator;
    each->barRect = bar;
    each->barContentRect = list->viewport;
    each->openButton = openButton;
    each->closeButton = closeButton;
    each->overlayButton = overlayButton;
    each->items = items;
  }
  show.barShownPositionY = bar.Transform().AnchoredPosition().y;
  show.barContentShownPositionY = list->viewport->AnchoredPosition().y;
  hide.barHiddenPositionY = show.barShownPositionY - kBarDrop;
  // The content is inside the bar and would sink 172 with it. Raising it by 172 - 28 = 144 leaves
  // a drop of 28, the one meant for fixed items.
  hide.barContentHiddenPositionY = show.barContentShownPositionY + kBarDrop - kFixedItemDrop;

  mediator.view = bar.Add<WeaponBarView>();
  mediator.view->show = show;
  mediator.view->hide = hide;
  return mediator;
}

}  // namespace smithereens
