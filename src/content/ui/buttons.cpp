/*
 * Turns images into buttons and lays out what stands on them. AddButton makes the face,
 * DressButton makes it touchable and adds a content node over the part above the lip, and the
 * other builders place icon and text within that node's box. The returned UiButton refers to these
 * parts; its icon and label stay unset where none was added.
 */
#include "content/ui/buttons.h"

namespace smithereens {
namespace {

constexpr float kSmallestTouchArea = 132;

float TextSizeFor(float buttonHeight) {
  return buttonHeight >= 188 ? 88 : buttonHeight >= 160 ? 66 : 60;
}

}  // namespace

void MakeTouchable(UiNode node, Graphic& graphic) {
  graphic.raycastTarget = true;
  // Half of what a side lacks goes to either end: a height of 80 gives 26, one of 140 gives 0. The
  // box is read now, so a later change of size does not update the padding.
  graphic.hitPadding =
      glm::max(kSmallestTouchArea - Vec2(node.Box().width, node.Box().height), 0.f) / 2.f;
}

UiButton DressButton(UiPart<ImageGraphic> face, Button& button) {
  MakeTouchable(face, *face);
  UiBox top = face.Box().Inset(0);
  // The lip takes the lower part of a panel's height. Other kinds of skin keep the full height for
  // the content.
  if (const auto* panel = std::get_if<PanelStyle>(&face->skin)) top.height -= panel->lip;
  const UiNode content = face.Child("Content", top);
  button.targetGraphic = face;
  button.content = content;
  return {{face, button}, face, content};
}

UiButton AddIconButton(UiNode parent, std::string name, UiBox box, Tone tone, std::string_view icon,
                       std::string_view caption) {
  UiButton button = AddButton(parent, std::move(name), box, Skins::IconButton(tone));
  const UiBox top = button.content.Box();
  if (caption.empty()) {
    const float size = 0.7f * std::min(top.width, top.height);
    button.icon = AddIcon(button.content, icon, UiBox::Around(top.Center(), size, size));
    return button;
  }
  // The icon's body and the caption stay apart from a top about 169 high: the body then ends at
  // 117, where the caption starts.
  const Vec2 iconCenter(top.Center().x, top.y + 0.42f * top.height);
  const UiBox line{top.x + 14, top.y + top.height - 52, top.width - 28, 44};
  button.icon = AddIcon(button.content, icon, UiBox::Around(iconCenter, 92, 92));
  button.label = AddText(button.content, "Label", line, caption, LightText(34));
  return button;
}

UiButton AddWideButton(UiNode parent, std::string name, UiBox box, Tone tone, std::string_view text,
                       std::string_view icon) {
  UiButton button = AddButton(parent, std::move(name), box, Skins::WideButton(tone));
  const UiBox top = button.content.Box();
  // Chosen by the whole height, lip included: 172 gives a text of 66 and an icon of 79.2.
  const float size = TextSizeFor(box.height);
  const UiBox line = UiBox::Around(top.Center(), 0.8f * top.width, top.height, Anchor::Fill);
  const UiRow row(button.content, "Row", line);
  if (!icon.empty()) button.icon = row.Icon(icon, size * 1.2f);
  button.label = row.Text(text, LightText(size));
  return button;
}

UiButton AddAdButton(UiNode parent, std::string name, UiBox box, std::string_view text) {
  return AddWideButton(parent, std::move(name), box, Palette::kAdvertisement, text, "ad");
}

UiButton AddCloseButton(UiNode parent, std::string name, UiBox box) {
  return AddIconButton(parent, std::move(name), box, Palette::kAlert, "close");
}

}  // namespace smithereens
