/*
 * Turns a pointer position into a world point: the panel-local point goes through the canvas's
 * transform, then is clamped between the world positions of the border's two corners.
 */
#include "screens/drawing/draw_panel.h"

#include "core/helpers/object_extensions.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

Vec3 DrawPanel::PositionOf(const PointerData& pointer) const {
  const Vec2 local = panelTransform->ScreenToLocal(pointer.position);
  const Rect limits = border->LocalRect();
  return Vector3Extensions::Clamp(canvas->Object().TransformPoint({local, 0}),
                                  border->Object().TransformPoint({limits.min, 0}),
                                  border->Object().TransformPoint({limits.max, 0}));
}

}  // namespace smithereens
