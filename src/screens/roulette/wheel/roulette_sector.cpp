/*
 * Shows one prize place of the wheel and its changes of look. The sector keeps the prize and
 * derives its type from it, and the view does the drawing: skins, icon fitting and a fading frame.
 * Resetting a sector empties the prize and then restores the view, whereas clearing alone leaves
 * the old picture in place.
 */
#include "screens/roulette/wheel/roulette_sector.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

void RouletteSectorView::ResetSector() {
  SceneObject& picture = icon->Object();
  picture.SetParent(iconParent.Get());
  picture.Get<RectTransform>().SetAnchoredPosition({});
  picture.SetLocalScale(Vec3(1));
  scalePart->SetLocalScale(Vec3(1));
  background->skin = usualSprite;
}

void RouletteSectorView::Select() {
  background->skin = selectedSprite;

  // Its frame reaches over its neighbours.
  SceneObject& wedge = background->Object();
  wedge.SetSiblingIndex(wedge.Parent()->Children().size());
}

void RouletteSectorView::HighlightAndFade() {
  // Ends a fade still under way, so that two routines don't write the frame's alpha in the same
  // frames.
  _highlight.Stop();
  _highlight = StartRoutine(HighlightRoutine());
}

void RouletteSectorView::SetIcon(const Sprite& sprite, bool framed) {
  icon->skin = sprite;
  icon->fit = framed ? PictureFit::Cover : PictureFit::Contain;
  icon->cornerRadius = framed ? framedIconRadius : 0;
  icon->Object().Get<RectTransform>().SetSizeDelta(Vec2(framed ? framedIconSize : iconSize));
  iconFrame->SetEnabled(framed);
}

Task<> RouletteSectorView::HighlightRoutine() {
  for (float remaining = selectionFade; remaining > 0;) {
    co_await NextFrame();
    remaining -= DeltaTime();
    // With a fade of 0.5 seconds, 0.1 left gives an alpha of 0.2. The last step can go below zero,
    // which the clamp turns into a full fade-out.
    selectionFrame->SetAlpha(Clamp01(remaining / selectionFade));
  }
}

void RouletteSector::Set(RoulettePrize prize) {
  // Stored first, because Type() on the next line reads it.
  _prize = prize;
  view->SetIcon((*_library)[prize].icon, Type() == SectorType::Location);
}

void RouletteSector::ResetSector() {
  Clear();
  view->ResetSector();
}

std::optional<SectorType> RouletteSector::Type() const {
  if (IsEmpty()) return std::nullopt;
  // The order of the variant's alternatives has to match the values of SectorType.
  return static_cast<SectorType>(_prize->index());
}

}  // namespace smithereens
