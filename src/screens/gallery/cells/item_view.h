#pragma once

#include <vector>

#include "engine/ui/graphics/text.h"

namespace smithereens {

class RectTransform;

// What differs between a locked, an owned and a selected cell, besides its badges.
struct GalleryItemLook {
  Skin background;
  Rect pictureOffsets;  // From the edges of the cell.
  Color textColor = kWhite;
  TextStyle textStyle;
};

// What the cells of weapons, locations and characters have in common.
class GalleryItemView : public Component {
 public:
  void SetIcon(const Sprite& sprite) { icon->skin = sprite; }
  void SetName(std::string_view text) { name->SetText(text); }
  void SetUnlockedSelected() { SetState(State::Selected); }
  void SetUnlockedUnselected() { SetState(State::Owned); }

  Ref<ImageGraphic> background;
  Ref<RectTransform> picture;  // Holds the icon.
  Ref<ImageGraphic> icon;
  Ref<TextGraphic> name;
  std::vector<Ref<TextGraphic>> texts;  // Those that follow the look.
  Ref<SceneObject> selectionFrame;
  Ref<SceneObject> selectionCheckmark;
  GalleryItemLook lockedLook;
  GalleryItemLook ownedLook;
  GalleryItemLook selectedLook;

 protected:
  enum class State { Locked, Owned, Selected };

  virtual void SetState(State state);
};

}  // namespace smithereens
