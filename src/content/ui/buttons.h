#pragma once

#include "content/ui/elements.h"
#include "engine/ui/controls/button.h"

namespace smithereens {

inline constexpr UiBox kMainButtonBox{220, 1560, 640, 188};
inline constexpr UiBox kCloseButtonBox{904, 48, 140, 140, Anchor::TopRight};

// Makes the graphic take the pointer, over at least the area that a finger needs.
void MakeTouchable(UiNode node, Graphic& graphic);

// A button and the parts of it that a screen may want to change.
struct UiButton : UiPart<Button> {
  Ref<ImageGraphic> face;
  UiNode content;  // The top of the face; what is put here sinks with it.
  Ref<ImageGraphic> icon;
  Ref<TextGraphic> label;
};

// With nothing on it yet. `face` must be an object's image; `button` is on the same object.
UiButton DressButton(UiPart<ImageGraphic> face, Button& button);

template <class T = Button>
UiButton AddButton(UiNode parent, std::string name, UiBox box, Skin skin) {
  const auto face = AddImage(parent, std::move(name), box, std::move(skin));
  return DressButton(face, face.template Add<T>());
}

// An icon, over a small caption if there is one.
UiButton AddIconButton(UiNode parent, std::string name, UiBox box, Tone tone, std::string_view icon,
                       std::string_view caption = {});

// A text, after an icon if there is one, in a size that suits its height.
UiButton AddWideButton(UiNode parent, std::string name, UiBox box, Tone tone, std::string_view text,
                       std::string_view icon = {});

UiButton AddAdButton(UiNode parent, std::string name, UiBox box, std::string_view text);
UiButton AddCloseButton(UiNode parent, std::string name = "CloseButton",
                        UiBox box = kCloseButtonBox);

}  // namespace smithereens
