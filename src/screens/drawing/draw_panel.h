#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace smithereens {

class Canvas;
class RectTransform;

// Reports a drag as points of the world, kept within the border.
class DrawPanel final : public Component, public IDragHandler {
 public:
  void OnBeginDrag(const PointerData& pointer) override { OnBeginDragging(PositionOf(pointer)); }
  void OnDrag(const PointerData& pointer) override { OnDragging(PositionOf(pointer)); }
  void OnEndDrag(const PointerData& pointer) override { OnEndDragging(PositionOf(pointer)); }

  Event<Vec3> OnBeginDragging;
  Event<Vec3> OnDragging;
  Event<Vec3> OnEndDragging;

  Ref<Canvas> canvas;
  Ref<RectTransform> panelTransform;  // Its pivot must lie at the canvas's centre.
  Ref<RectTransform> border;

 private:
  Vec3 PositionOf(const PointerData& pointer) const;
};

}  // namespace smithereens
