#pragma once

#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/pointer_handlers.h"
#include "screens/cropping/crop_framing.h"

namespace smithereens {

class RawImage;
class RectTransform;

// The part of the crop screen that the finger works in. A drag resizes the selection by a corner,
// moves it from inside, and pans the picture from outside; the wheel zooms.
class CropArea final : public Component, public IDragHandler, public IWheelHandler {
 public:
  // Frames the picture afresh.
  void Show(Texture image, int clockwiseQuarters, SelectionLimits limits);
  void TurnClockwise();
  void Clear();

  const CropFraming& Framing() const { return _framing; }
  const Texture& ShownImage() const;

  // The selected pixels of the picture, turned as they are seen; never fewer than one.
  Image CutSelection() const;

  void OnBeginDrag(const PointerData& pointer) override;
  void OnDrag(const PointerData& pointer) override;
  void OnEndDrag(const PointerData& pointer) override;
  void OnWheel(const PointerData& pointer, float notches) override;

  // All anchored to the area's centre.
  Ref<RawImage> picture;
  std::vector<Ref<RectTransform>> selectionParts;

  float cornerReach = 66;  // How far from a corner it can be grabbed.

 private:
  enum class Grip { Corner, Selection, Picture };

  RectTransform& View() const;
  void SetFraming(const CropFraming& framing);

  CropFraming _framing;
  SelectionLimits _limits;
  int _quarters = 0;
  Tween _settling;

  CropFraming _beforeDrag;
  Grip _grip = Grip::Picture;
  Vec2 _corner;
};

}  // namespace smithereens
