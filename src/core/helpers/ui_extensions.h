#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace smithereens {

class Button;
class Graphic;
class RectTransform;
class ScrollView;
class TextGraphic;

namespace ImageExtensions {

void SetAlpha(Graphic& image, float alpha);

}  // namespace ImageExtensions

namespace ScrollExtensions {

// The position of the content that brings its child to the viewport's origin.
Vec2 GetLocalChildPosition(const ScrollView& scroll, const RectTransform& child);
Vec2 GetLocalChildVerticalPosition(const ScrollView& scroll, const RectTransform& child);

}  // namespace ScrollExtensions

namespace RectTransformExtensions {

// Of its pivot, in pixels.
Vec2 GetScreenPosition(const RectTransform& rect);

// Where the pivot of `from` shows, in the space of `to`.
Vec2 GetRelativeLocalPoint(const RectTransform& from, const RectTransform& to);

// Gives the target the other's anchors and offsets.
void CopyAnchor(RectTransform& target, const RectTransform& parent);

// CopyAnchor, and then the target moves under the other with those values.
void SetRectParent(RectTransform& target, const RectTransform& parent);

}  // namespace RectTransformExtensions

namespace EngineExtensions {

Subscription AddListener(Button& button, std::function<void()> listener);
inline void RemoveListener(Subscription& listener) { listener.Reset(); }
void SetText(TextGraphic& text, std::string_view label);

// "02:05". Whole hours are dropped.
std::string ToMinutesSeconds(float seconds);

}  // namespace EngineExtensions

}  // namespace smithereens
