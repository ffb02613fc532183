#pragma once

#include "engine/base/math.h"

namespace smithereens {

struct SelectionLimits {
  float aspect = 0.75f;  // Width over height.
  float minHeight = 240;
  float usualShare = 0.6f;  // Of the view's height.
};

// Where a picture and the selection on it lie in a view, in the view's units with Y up. Whatever is
// done to them, the selection keeps its proportions and stays inside both the picture and the view.
class CropFraming {
 public:
  CropFraming() = default;

  // Both centred, with as much of the picture in view as the selection allows.
  CropFraming(Rect view, Vec2 pictureSize, SelectionLimits limits);

  const Rect& Picture() const { return _picture; }
  const Rect& Selection() const { return _selection; }

  // The selection in fractions of the picture, from its top left.
  Rect SelectedShare() const;

  void MoveSelection(Vec2 by);

  // `corner` is -1 or 1 on each axis. The opposite corner stays where it is.
  void DragCorner(Vec2 corner, Vec2 by);

  // Both move the picture under the selection.
  void Pan(Vec2 by);
  void Zoom(float factor, Vec2 pivot);

  // The same part of the picture, zoomed to be easy to work on if the selection has become very
  // small or very large.
  CropFraming Settled() const;

  // `share` of the way to another framing of the same picture.
  CropFraming Towards(const CropFraming& other, float share) const;

 private:
  Rect Room() const;
  float UsualHeight() const { return _limits.usualShare * _view.Size().y; }
  float MaxZoomFactor() const;

  Rect _view;
  Rect _picture;
  Rect _selection;
  SelectionLimits _limits;
  float _initialWidth = 0;  // Of the picture.
};

}  // namespace smithereens
