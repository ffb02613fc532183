/*
 * Computes where the picture and the selection lie, as plain rectangles. Moves and corner drags
 * change the selection inside Room(); panning and zooming change the picture, which must go on
 * covering the selection. Settled and Towards return copies, so a caller can animate from one
 * framing to another.
 */
#include "screens/cropping/crop_framing.h"

#include <algorithm>

namespace smithereens {
namespace {

constexpr float kMaxZoom = 12;

// How far the selection's height may stray from the usual one, either way, before it settles.
constexpr float kSettleRatio = 1.3f;

float Least(Vec2 vector) { return std::min(vector.x, vector.y); }
float Greatest(Vec2 vector) { return std::max(vector.x, vector.y); }

Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

Rect Scaled(const Rect& rect, float factor, Vec2 pivot) {
  return {Lerp(pivot, rect.min, factor), Lerp(pivot, rect.max, factor)};
}

// The move nearest to `wish` that leaves `inner` inside `outer`.
Vec2 MoveWithin(const Rect& inner, const Rect& outer, Vec2 wish) {
  return glm::max(glm::min(wish, outer.max - inner.max), outer.min - inner.min);
}

}  // namespace

CropFraming::CropFraming(Rect view, Vec2 pictureSize, SelectionLimits limits)
    : _view(view), _limits(limits) {
  const Vec2 shape(limits.aspect, 1);
  // Fits the picture in the view, unless it would then not cover the smallest selection. In a view
  // of 1000 by 1600 with the default limits, a picture of 8000 by 1000 fits at 0.125 but needs
  // 0.24, so it is shown 1920 by 240.
  const Vec2 shown = pictureSize * std::max(Least(view.Size() / pictureSize),
                                            Greatest(shape * limits.minHeight / pictureSize));
  _picture = Around(view.Center(), shown);
  _selection = Around(view.Center(), shape * std::min(UsualHeight(), Least(shown / shape)));
  _initialWidth = shown.x;
}

Rect CropFraming::SelectedShare() const {
  const Vec2 topLeft(_selection.min.x - _picture.min.x, _picture.max.y - _selection.max.y);
  return {topLeft / _picture.Size(), (topLeft + _selection.Size()) / _picture.Size()};
}

void CropFraming::MoveSelection(Vec2 by) {
  _selection = Moved(_selection, MoveWithin(_selection, Room(), by));
}

void CropFraming::DragCorner(Vec2 corner, Vec2 by) {
  const Vec2 shape(_limits.aspect, 1);
  const Vec2 fixed = _selection.Center() - corner * _selection.Size() / 2.f;
  const Rect room = Room();
  const Vec2 space = glm::abs(room.Center() + corner * room.Size() / 2.f - fixed);

  // Projects the drag onto the diagonal: at aspect 0.75, dragging the corner (1, 1) by (25, 0)
  // adds 18.75 / 1.5625 = 12 to the height and so 9 to the width.
  const float wish = _selection.Size().y + glm::dot(by * corner, shape) / glm::dot(shape, shape);
  const Vec2 size = shape * std::min(std::max(wish, _limits.minHeight), Least(space / shape));
  _selection = Around(fixed + corner * size / 2.f, size);
}

void CropFraming::Pan(Vec2 by) {
  // Moving the picture one way is moving the selection the other way within it, hence both minus
  // signs.
  _picture = Moved(_picture, -MoveWithin(_selection, _picture, -by));
}

void CropFraming::Zoom(float factor, Vec2 pivot) {
  const float least = Greatest(_selection.Size() / _picture.Size());
  _picture = Scaled(_picture, std::max(std::min(factor, MaxZoomFactor()), least), pivot);
  // Shrinking about an off-centre pivot can uncover an edge of the selection; a pan by nothing
  // brings the picture back over it.
  Pan({});
}

CropFraming CropFraming::Settled() const {
  const float wish = UsualHeight() / _selection.Size().y;
  if (wish < kSettleRatio && wish > 1 / kSettleRatio) return *this;

  // Settling shrinks the picture no further than its initial width, and not at all if it is
  // narrower already.
  const float least = std::min(_initialWidth / _picture.Size().x, 1.f);
  const float factor = std::max(std::min(wish, MaxZoomFactor()), least);
  const Vec2 pivot = _selection.Center();
  CropFraming settled = *this;
  settled._picture = Moved(Scaled(_picture, factor, pivot), _view.Center() - pivot);
  // The selection gets the same scale and shift as the picture, so SelectedShare() stays the same.
  settled._selection = Around(_view.Center(), _selection.Size() * factor);
  return settled;
}

CropFraming CropFraming::Towards(const CropFraming& other, float share) const {
  const auto blend = [share](const Rect& from, const Rect& to) {
    return Rect{Lerp(from.min, to.min, share), Lerp(from.max, to.max, share)};
  };
  CropFraming between = *this;
  between._picture = blend(_picture, other._picture);
  between._selection = blend(_selection, other._selection);
  return between;
}

Rect CropFraming::Room() const {
  return {glm::max(_view.min, _picture.min), glm::min(_view.max, _picture.max)};
}

float CropFraming::MaxZoomFactor() const { return kMaxZoom * _initialWidth / _picture.Size().x; }

}  // namespace smithereens
