/*
 * Applies one of three looks to a cell: the selection badges follow the Selected state alone,
 * while background, picture offsets and text take their values from the look matching the state.
 */
#include "screens/gallery/cells/item_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

void GalleryItemView::SetState(State state) {
  selectionFrame->SetActive(state == State::Selected);
  selectionCheckmark->SetActive(state == State::Selected);

  const GalleryItemLook& look = state == State::Locked  ? lockedLook
                                : state == State::Owned ? ownedLook
                                                        : selectedLook;
  background->skin = look.background;
  picture->SetOffsets(look.pictureOffsets.min, look.pictureOffsets.max);
  for (const Ref<TextGraphic>& text : texts) {
    text->color = look.textColor;
    text->style = look.textStyle;
  }
}

}  // namespace smithereens
