/*
 * Small helpers over the UI classes: some forward a single call, others do the arithmetic between
 * coordinate spaces. The rectangle helpers build on one another, with screen pixels as the common
 * space between two rectangles, and the minute text is cut from the hour text.
 */
#include "core/helpers/ui_extensions.h"

#include "core/helpers/time_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

void ImageExtensions::SetAlpha(Graphic& image, float alpha) { image.SetAlpha(alpha); }

Vec2 ScrollExtensions::GetLocalChildPosition(const ScrollView& scroll, const RectTransform& child) {
  // Negated because the content has to move against the child's offset: with the viewport at the
  // origin and a child at (0, -300), the content goes to (0, 300).
  return -Vec2(scroll.viewport->Object().LocalPosition() + child.Object().LocalPosition());
}

Vec2 ScrollExtensions::GetLocalChildVerticalPosition(const ScrollView& scroll,
                                                     const RectTransform& child) {
  return {0, GetLocalChildPosition(scroll, child).y};
}

Vec2 RectTransformExtensions::GetScreenPosition(const RectTransform& rect) {
  return rect.LocalToScreen({});
}

Vec2 RectTransformExtensions::GetRelativeLocalPoint(const RectTransform& from,
                                                    const RectTransform& to) {
  // Going through the screen lets the two rectangles have different parents.
  return to.ScreenToLocal(GetScreenPosition(from));
}

void RectTransformExtensions::CopyAnchor(RectTransform& target, const RectTransform& parent) {
  target.SetAnchors(parent.AnchorMin(), parent.AnchorMax());
  target.SetOffsets(parent.OffsetMin(), parent.OffsetMax());
}

void RectTransformExtensions::SetRectParent(RectTransform& target, const RectTransform& parent) {
  // The layout must be copied first, since the change of parent keeps whatever anchors and offsets
  // the target has by then.
  CopyAnchor(target, parent);
  target.SetParentKeepingLayout(&parent.Object());
}

Subscription EngineExtensions::AddListener(Button& button, std::function<void()> listener) {
  // The caller gets the subscription and ends it through RemoveListener.
  return button.OnClick.Subscribe(std::move(listener));
}

void EngineExtensions::SetText(TextGraphic& text, std::string_view label) { text.SetText(label); }

std::string EngineExtensions::ToMinutesSeconds(float seconds) {
  // Cuts off the hours and their colon. They always take two digits, so three characters are right
  // for any length: 3725 seconds give "01:02:05" and then "02:05".
  return TimeExtensions::ToHoursMinutesSeconds(seconds).substr(3);
}

}  // namespace smithereens
