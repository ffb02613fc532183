/*
 * Turns drags and wheel notches into changes of a CropFraming and lays out the picture and the
 * selection to match. A drag picks its grip at the press and works from the framing saved there;
 * the end of a corner drag starts a tween to the settled framing. Changes go through SetFraming,
 * which keeps the stored framing and the widgets in step.
 */
#include "screens/cropping/crop_area.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {
namespace {

constexpr float kZoomPerNotch = 1.15f;
constexpr float kSettleTime = 0.3f;  // Seconds.

Vec2 Turned(Vec2 size, int quarters) { return quarters % 2 ? Vec2(size.y, size.x) : size; }

void Place(RectTransform& rect, Vec2 center, Vec2 size) {
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(center);
}

}  // namespace

void CropArea::Show(Texture image, int clockwiseQuarters, SelectionLimits limits) {
  _settling.Kill();
  // Wraps to 0..3: a turn from 3 gives 4, which becomes 0.
  _quarters = clockwiseQuarters & 3;
  _limits = limits;
  picture->texture = std::move(image);
  picture->Object().SetLocalRotation(AngleAxis(-90.f * _quarters, kForward));
  SetFraming({View().LocalRect(), Turned(ShownImage().Size(), _quarters), limits});
}

void CropArea::TurnClockwise() { Show(ShownImage(), _quarters + 1, _limits); }

void CropArea::Clear() {
  _settling.Kill();
  picture->texture = {};
}

const Texture& CropArea::ShownImage() const { return picture->texture; }

Image CropArea::CutSelection() const {
  const Image seen = ShownImage().GetImage().Turned(_quarters);
  const Rect share = _framing.SelectedShare();
  const auto toPixels = [&](Vec2 part) { return IVec2(glm::round(part * Vec2(seen.Size()))); };
  // Size first, at least one pixel, then the corner so that it fits: in a 100-pixel width, a share
  // from 0.996 to 1 rounds to corner 100 and size 0, and ends as corner 99 and size 1.
  const IVec2 size = glm::clamp(toPixels(share.Size()), IVec2(1), seen.Size());
  return seen.Cropped(glm::clamp(toPixels(share.min), IVec2(0), seen.Size() - size), size);
}

void CropArea::OnBeginDrag(const PointerData& pointer) {
  _settling.Kill();
  _beforeDrag = _framing;

  const Rect& selection = _framing.Selection();
  const Vec2 press = View().ScreenToLocal(pointer.pressPosition);
  const Vec2 offset = press - selection.Center();
  // The absolute values fold the four corners into one. In a 300 by 400 selection, a press at
  // (-140, 190) from the centre is 10 from a corner on both axes, and `_corner` becomes (-1, 1).
  const Vec2 fromCorner = glm::abs(glm::abs(offset) - selection.Size() / 2.f);
  _corner = {std::copysign(1.f, offset.x), std::copysign(1.f, offset.y)};
  if (std::max(fromCorner.x, fromCorner.y) <= cornerReach) {
    _grip = Grip::Corner;
  } else {
    _grip = selection.Contains(press) ? Grip::Selection : Grip::Picture;
  }
}

// From the press and not the last event, so that what was held at a limit is under the finger
// again when that comes back.
void CropArea::OnDrag(const PointerData& pointer) {
  const Vec2 way =
      View().ScreenToLocal(pointer.position) - View().ScreenToLocal(pointer.pressPosition);
  CropFraming framing = _beforeDrag;
  if (_grip == Grip::Corner) framing.DragCorner(_corner, way);
  if (_grip == Grip::Selection) framing.MoveSelection(way);
  if (_grip == Grip::Picture) framing.Pan(way);
  SetFraming(framing);
}

void CropArea::OnEndDrag(const PointerData&) {
  // Only a corner drag changes the selection's size, so the other grips leave nothing to settle.
  if (_grip != Grip::Corner) return;
  const auto settle = [this, from = _framing, to = _framing.Settled()](float share) {
    SetFraming(from.Towards(to, share));
  };
  _settling = Tween(
      GetWorld(), *this, kSettleTime, [] {}, settle);
}

void CropArea::OnWheel(const PointerData& pointer, float notches) {
  _settling.Kill();
  CropFraming framing = _framing;
  framing.Zoom(std::pow(kZoomPerNotch, notches), View().ScreenToLocal(pointer.position));
  SetFraming(framing);
}

RectTransform& CropArea::View() const { return Object().Get<RectTransform>(); }

void CropArea::SetFraming(const CropFraming& framing) {
  _framing = framing;
  // The rect turns with its object, so a picture seen as 300 by 400 after one quarter is laid out
  // as 400 by 300.
  Place(picture->Object().Get<RectTransform>(), framing.Picture().Center(),
        Turned(framing.Picture().Size(), _quarters));
  for (const Ref<RectTransform>& part : selectionParts) {
    Place(*part, framing.Selection().Center(), framing.Selection().Size());
  }
}

}  // namespace smithereens
