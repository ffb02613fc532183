#pragma once

#include <string_view>

#include "content/ui/palette.h"
#include "content/ui/ui_node.h"
#include "engine/ui/controls/scroll_view.h"

// The pointer passes through all of these but hit areas and scroll views, unless `raycastTarget` is
// set afterwards.
namespace smithereens {

// "icons/<name>.svg" and "pictures/<name>.svg".
Sprite IconSprite(std::string_view name);
Sprite PictureSprite(std::string_view name);

UiPart<ImageGraphic> AddImage(UiNode parent, std::string name, UiBox box, Skin skin = Sprite());

// The box is the icon's body; its outline reaches a little further.
UiPart<ImageGraphic> AddIcon(UiNode parent, std::string_view icon, UiBox box);

UiPart<HitArea> AddHitArea(UiNode parent, std::string name, UiBox box);

void Write(TextGraphic& label, std::string_view text, const Lettering& lettering);

// Centred, on one line, and shrunk if it is too long.
template <class T = TextGraphic>
UiPart<T> AddText(UiNode parent, std::string name, UiBox box, std::string_view text,
                  const Lettering& lettering) {
  const UiNode node = parent.Child(std::move(name), box);
  T& label = node.Add<T>();
  Write(label, text, lettering);
  return {node, label};
}

// Icons and texts that stay centred in a box as they change or are switched off.
class UiRow : public UiNode {
 public:
  UiRow(UiNode parent, std::string name, UiBox box, float spacing = 20);

  UiPart<ImageGraphic> Icon(std::string_view icon, float size) const;
  UiPart<TextGraphic> Text(std::string_view text, const Lettering& lettering) const;
};

// A pill-shaped track. Gives its fill, which is full and has its pivot at its left end.
UiPart<ImageGraphic> AddBar(UiNode parent, std::string name, UiBox box, Tone tone);

// Badges. Each is one object that can be switched off whole.
UiNode AddCheckDisc(UiNode parent, Vec2 center);
UiNode AddNotificationDot(UiNode parent, UiBox box);
UiNode AddNewTag(UiNode parent, UiBox box);
UiNode AddAdBadge(UiNode parent, UiBox box, std::string_view text = "FREE");

struct PriceBadge : UiNode {
  UiPart<TextGraphic> price;
};
PriceBadge AddPriceBadge(UiNode parent, UiBox box);

// The thick gold frame around a cell, reaching 10 beyond it.
UiPart<ImageGraphic> AddSelectionFrame(UiNode cell);

// A clipped list. Its content starts at the box's top left, in the same coordinates, and is
// `length` long.
struct ScrollList : UiPart<ScrollView> {
  UiNode content;
};
ScrollList AddScrollList(UiNode parent, std::string name, UiBox box, UiAxis axis, float length);

// Shows where the list stands, while some of it is out of view.
UiPart<Scrollbar> AddScrollIndicator(UiNode parent, UiBox box, ScrollView& list);

}  // namespace smithereens
