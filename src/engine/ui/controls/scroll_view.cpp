/*
 * Moves a content rectangle under a viewport by turning drags, wheel notches and scrollbar changes
 * into one offset, which is read back from the content's position rather than stored. The input
 * handlers set it directly, while LateUpdate measures the speed of a drag and glides on with it
 * afterwards. LateUpdate then copies size and position to the scrollbar, under a flag that keeps
 * this write from returning as input.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {
namespace {

constexpr float kFriction = 3;            // The rate at which a glide dies away, a second.
constexpr float kSpring = 16;             // The same for a stretch past an end.
constexpr float kVelocitySmoothing = 20;  // The same for what the finger did earlier.
// The limit that a stretch nears: a pull of 220 shows as 110, one of 660 as 165.
constexpr float kMaxStretch = 220;        // Units.
constexpr float kRestSpeed = 12;          // Units a second.
constexpr float kWheelStep = 150;         // Units a notch.

// Gives less and less the further it is pulled.
float Stretch(float pull) { return pull / (1 + std::abs(pull) / kMaxStretch); }

}  // namespace

void ScrollView::OnEnable() {
  if (!scrollbar) return;
  _scrollbarMoved = scrollbar->OnValueChanged.Subscribe([this](float value) {
    if (!_isWritingScrollbar) SetNormalizedPosition(value);
  });
}

void ScrollView::LateUpdate() {
  if (DeltaTime() <= 0) return;
  if (_isDragging) {
    const float speed = (Offset() - _lastOffset) / DeltaTime();
    // The exponent makes the smoothing independent of the frame rate: at 60 frames a second the
    // old velocity keeps a weight of about 0.72.
    _velocity = Lerp(speed, _velocity, std::exp(-kVelocitySmoothing * DeltaTime()));
    _lastOffset = Offset();
  } else {
    Glide();
  }
  UpdateScrollbar();
}

void ScrollView::OnDisable() {
  _scrollbarMoved.Reset();
  _isDragging = false;
  _velocity = 0;
  // A stretch would otherwise stay, as Glide no longer runs to undo it.
  if (viewport && content) SetOffset(std::clamp(Offset(), 0.f, MaxOffset()));
}

float ScrollView::NormalizedPosition() const { return InverseLerp(0, MaxOffset(), Offset()); }

void ScrollView::SetNormalizedPosition(float position) {
  _velocity = 0;
  SetOffset(Clamp01(position) * MaxOffset());
}

void ScrollView::ScrollIntoView(const RectTransform& target) {
  const Rect view = viewport->LocalRect();
  const Rect rect = target.RectIn(viewport->Object());
  const float toStart = StartOf(rect) - StartOf(view);
  const float toEnd = toStart + std::abs(Along(rect.Size())) - std::abs(Along(view.Size()));
  _velocity = 0;
  // In a view 300 long, a target 50 long that begins 400 after the view's start gives 400 and 150,
  // so the content moves by 150. A target already in view moves nothing, and one longer than the
  // view lines up by its start.
  SetOffset(std::clamp(Offset() + std::min(toStart, std::max(toEnd, 0.f)), 0.f, MaxOffset()));
}

void ScrollView::OnBeginDrag(const PointerData&) {
  _isDragging = true;
  _velocity = 0;
  _draggedOffset = _lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerData& pointer) {
  if (!_isDragging) return;
  // Summed without the stretch, which would otherwise be damped again at each step.
  _draggedOffset -= Along(viewport->ScreenToLocal(pointer.position) -
                          viewport->ScreenToLocal(pointer.position - pointer.delta));
  const float inside = std::clamp(_draggedOffset, 0.f, MaxOffset());
  SetOffset(inside + Stretch(_draggedOffset - inside));
}

void ScrollView::OnEndDrag(const PointerData&) { _isDragging = false; }

void ScrollView::OnWheel(const PointerData&, float notches) {
  // The next OnDrag would undo it, since it sets the offset from `_draggedOffset`.
  if (_isDragging) return;
  _velocity = 0;
  SetOffset(std::clamp(Offset() - notches * kWheelStep, 0.f, MaxOffset()));
}

float ScrollView::Offset() const {
  const float contentStart =
      Along(content->Object().LocalPosition()) + StartOf(content->LocalRect());
  return StartOf(viewport->LocalRect()) - contentStart;
}

void ScrollView::SetOffset(float offset) {
  const float shift = Offset() - offset;
  if (shift == 0) return;
  const Vec3 forward = axis == UiAxis::Horizontal ? kRight : -kUp;
  content->Object().SetLocalPosition(content->Object().LocalPosition() + forward * shift);
}

float ScrollView::MaxOffset() const {
  return std::max(std::abs(Along(content->Size())) - std::abs(Along(viewport->Size())), 0.f);
}

float ScrollView::Along(Vec2 vector) const {
  return axis == UiAxis::Horizontal ? vector.x : -vector.y;
}

float ScrollView::StartOf(const Rect& rect) const { return Along({rect.min.x, rect.max.y}); }

void ScrollView::Glide() {
  const float offset = Offset() + _velocity * DeltaTime();
  const float inside = std::clamp(offset, 0.f, MaxOffset());
  if (offset == inside && _velocity == 0) return;

  const float stretch = (offset - inside) * std::exp(-kSpring * DeltaTime());
  _velocity *= std::exp(-(offset == inside ? kFriction : 2 * kSpring) * DeltaTime());
  if (std::abs(_velocity) < kRestSpeed) _velocity = 0;
  SetOffset(std::abs(stretch) < 0.1f ? inside : inside + stretch);
}

void ScrollView::UpdateScrollbar() {
  if (!scrollbar) return;
  const float view = std::abs(Along(viewport->Size()));
  // A view of 300 with 900 more to scroll gives 0.25. The floor of 1 keeps an empty view from
  // dividing by zero.
  scrollbar->SetSize(view / std::max(view + MaxOffset(), 1.f));

  // Rounding must not count as a change: the scrollbar may be mirrored or tweened.
  const float position = NormalizedPosition();
  if (std::abs(position - scrollbar->Value()) < 1e-4f) return;
  // Without the flag the subscription would call SetNormalizedPosition, which stops a glide and
  // cuts off a stretch.
  _isWritingScrollbar = true;
  scrollbar->SetValue(position);
  _isWritingScrollbar = false;
}

}  // namespace smithereens
