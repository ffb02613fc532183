/*
 * Supplies the basic pieces from which screens are put together. Images and texts are child nodes
 * placed in their parent's coordinates and closed to the pointer at first; icons, bars, badges and
 * frames are stacks of them. AddScrollList wires a clipped viewport and its content to a
 * ScrollView. AddScrollIndicator then gives that view a scrollbar, and a component that hides it
 * while there is nothing to scroll.
 */
#include "content/ui/elements.h"

#include "engine/ui/layout/placement.h"

namespace smithereens {
namespace {

constexpr float kIconMargin = 0.04f;  // Of the body, on each side.

// Shows a list's indicator only while some of the list is out of view.
class IndicatorWhileScrollable final : public Component {
 public:
  // A size of 1 means that the whole list is in view. This component sits on the list's object, so
  // the object it switches off is not its own.
  void LateUpdate() override { indicator->Object().SetActive(indicator->Size() < 1); }

  Ref<Scrollbar> indicator;
};

}  // namespace

Sprite IconSprite(std::string_view name) { return Sprite(fmt::format("icons/{}.svg", name)); }

Sprite PictureSprite(std::string_view name) { return Sprite(fmt::format("pictures/{}.svg", name)); }

UiPart<ImageGraphic> AddImage(UiNode parent, std::string name, UiBox box, Skin skin) {
  const UiNode node = parent.Child(std::move(name), box);
  auto& image = node.Add<ImageGraphic>();
  image.skin = std::move(skin);
  // A decoration must not take a touch meant for what lies under it. MakeTouchable and AddBackdrop
  // turn this on again afterwards.
  image.raycastTarget = false;
  return {node, image};
}

UiPart<ImageGraphic> AddIcon(UiNode parent, std::string_view icon, UiBox box) {
  // A body of 100 gives an image of 108, which leaves 4 on either side for the outline.
  const float scale = 1 + 2 * kIconMargin;
  const UiBox whole =
      UiBox::Around(box.Center(), box.width * scale, box.height * scale, box.anchor);
  return AddImage(parent, "Icon", whole, IconSprite(icon));
}

UiPart<HitArea> AddHitArea(UiNode parent, std::string name, UiBox box) {
  const UiNode node = parent.Child(std::move(name), box);
  return {node, node.Add<HitArea>()};
}

void Write(TextGraphic& label, std::string_view text, const Lettering& lettering) {
  label.SetText(text);
  label.fontSize = lettering.size;
  label.color = lettering.color;
  label.style = lettering.style;
  // A label that should take the pointer has to be made touchable after this call, and again after
  // another Write.
  label.raycastTarget = false;
}

UiRow::UiRow(UiNode parent, std::string name, UiBox box, float spacing)
    : UiNode(parent.Child(std::move(name), box)) {
  Add<RowLayout>().spacing = spacing;
}

UiPart<ImageGraphic> UiRow::Icon(std::string_view icon, float size) const {
  return AddIcon(*this, icon, UiBox::Around(Box().Center(), size, size));
}

UiPart<TextGraphic> UiRow::Text(std::string_view text, const Lettering& lettering) const {
  // Made anew because the row's own box may carry a different anchor, such as the Fill that
  // AddWideButton passes.
  const UiBox box = UiBox::Around(Box().Center(), Box().width, Box().height);
  return AddText(*this, "Label", box, text, lettering);
}

UiPart<ImageGraphic> AddBar(UiNode parent, std::string name, UiBox box, Tone tone) {
  const UiNode track = AddImage(parent, std::move(name), box, Skins::Outlined({Palette::kTrack}));
  UiBox inside = box.Inset(Skins::kOutline);
  // With its anchor and its pivot both at the left, the fill keeps its left end in place when it
  // is made shorter.
  inside.anchor = Anchor::Left;
  const PanelStyle skin{.face = tone.face,
                        .radius = kFullyRound,
                        .gloss = inside.height * 0.14f,
                        .glossInset = Vec2(0.36f, 0.14f) * inside.height};
  const auto fill = AddImage(track, "Fill", inside, skin);
  fill.SetPivot({0, 0.5f});
  return fill;
}

UiNode AddCheckDisc(UiNode parent, Vec2 center) {
  const UiNode disc = AddImage(parent, "Check", UiBox::Around(center, 82, 82),
                               Skins::Outlined(Palette::kConfirm.face));
  AddIcon(disc, "check", UiBox::Around(center, 54, 54));
  return disc;
}

UiNode AddNotificationDot(UiNode parent, UiBox box) {
  // A negative inset enlarges the box: for one of 40, the white disc is 46 across and the red core
  // 26.
  const UiNode dot = AddImage(parent, "Dot", box.Inset(-3), Skins::Outlined({kWhite}));
  AddImage(dot, "Core", box.Inset(7), Skins::Flat({Rgb(0xF5424E)}, kFullyRound));
  return dot;
}

UiNode AddNewTag(UiNode parent, UiBox box) {
  const UiNode tag = AddImage(parent, "New", box, Skins::Badge(Palette::kAlert));
  AddText(tag, "Label", box.Inset(10), "NEW", LightText(36));
  return tag;
}

UiNode AddAdBadge(UiNode parent, UiBox box, std::string_view text) {
  constexpr float kLip = 8;
  const UiNode badge =
      AddImage(parent, "AdBadge", box, Skins::Badge(Palette::kAdvertisement, kLip));
  // Leaves out the lip, so that icon and text are centred on the face above it.
  const UiRow row(badge, "Row", {box.x + 16, box.y, box.width - 32, box.height - kLip}, 12);
  row.Icon("ad", 56);
  row.Text(text, LightText(40));
  return badge;
}

PriceBadge AddPriceBadge(UiNode parent, UiBox box) {
  const UiNode badge = AddImage(parent, "Price", box, Skins::Badge(Palette::kCream));
  const float y = box.Center().y;
  AddIcon(badge, "lock", UiBox::Around({box.x + 38, y}, 48, 48, Anchor::Left));
  AddIcon(badge, "coin", UiBox::Around({box.x + box.width - 40, y}, 50, 50, Anchor::Right));
  // In a badge 300 wide the label runs from 68 to 230, which is 6 clear of the lock's body and 5
  // clear of the coin's. The Fill anchor lets it take up a change of width while the icons keep to
  // their ends.
  const UiBox between{box.x + 68, box.y, box.width - 138, box.height, Anchor::Fill};
  return {badge, AddText(badge, "Label", between, "", DarkText(48))};
}

UiPart<ImageGraphic> AddSelectionFrame(UiNode cell) {
  PanelStyle skin = Skins::Outlined(Palette::kGold.face, 46);
  skin.frame = 14;
  skin.innerOutline = 5;
  return AddImage(cell, "Frame", cell.Box().Inset(-10), skin);
}

ScrollList AddScrollList(UiNode parent, std::string name, UiBox box, UiAxis axis, float length) {
  const UiNode frame = parent.Child(std::move(name), box);
  // A hit area, so that the pointer is also caught in the gaps between the entries.
  const UiNode viewport = AddHitArea(frame, "Viewport", box.Inset(0));
  viewport.Add<RectClip>();
  viewport.SetPivot({0, 1});

  const bool vertical = axis == UiAxis::Vertical;
  const UiNode content = viewport.Child(
      "Content", vertical ? UiBox{box.x, box.y, box.width, length, Anchor::TopEdge}
                          : UiBox{box.x, box.y, length, box.height, Anchor::LeftEdge});
  // With the pivot at the top left, content that changes its length keeps its start in place.
  content.SetPivot({0, 1});

  auto& scroll = frame.Add<ScrollView>();
  scroll.axis = axis;
  scroll.viewport = viewport;
  scroll.content = content;
  return {{frame, scroll}, content};
}

UiPart<Scrollbar> AddScrollIndicator(UiNode parent, UiBox box, ScrollView& list) {
  const UiNode track =
      AddImage(parent, "ScrollIndicator", box, Skins::Flat({Palette::kWell}, kFullyRound));
  auto& scrollbar = track.Add<Scrollbar>();
  // Copied once, so the list must have its axis before this call; AddScrollList sets it.
  scrollbar.axis = list.axis;
  scrollbar.handle = AddImage(track, "Handle", box.Inset(0), Skins::Flat({kWhite}, kFullyRound));
  list.scrollbar = scrollbar;
  list.Object().Add<IndicatorWhileScrollable>().indicator = scrollbar;
  return {track, scrollbar};
}

}  // namespace smithereens
