/*
 * Turns raw pointer events into presses, clicks, drags and wheel turns on scene objects. A press
 * does one hit test and remembers who takes the press, the click and the drag, which may be three
 * different objects up the parent chain. Moves and the release then go to those remembered
 * objects, wherever the pointer is by now. Gesture state is cleared before the closing handlers
 * run, so one that disables this component cannot end the gesture twice.
 */
#include "engine/ui/controls/event_system.h"

#include <utility>

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace smithereens {
namespace {

constexpr float kDragThreshold = 0.018f;  // Of the screen's width.

// Walks from the object up to the root and stops at the first with an enabled component that
// implements at least one of the handlers. A null object gives null.
template <class... Handlers>
SceneObject* FindHandler(SceneObject* object) {
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component.get()) || ...)) {
        return object;
      }
    }
  }
  return nullptr;
}

// The end of a gesture also reaches handlers that were switched off during it.
enum class Reach { Enabled, All };

// Object and pointer data are taken by value, so a handler that starts or ends a gesture does not
// alter this round of calls. The object is tested again on each pass because a handler may destroy
// it.
template <class Handler, class... Args>
void Send(Ref<SceneObject> object, Reach reach, void (Handler::*step)(const PointerData&, Args...),
          PointerData pointer, Args... args) {
  // By index: a handler may add components.
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && (reach == Reach::All || component.IsActiveAndEnabled())) {
      (handler->*step)(pointer, args...);
    }
  }
}

}  // namespace

SceneObject* FindPressTarget(SceneObject* hit) {
  return FindHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

void EventSystem::OnEnable() {
  GetWorld().System<UiSystem>()._eventSystems.push_back(this);
  _input = GetWorld().System<Input>().OnPointer.Subscribe(
      [this](const PointerEvent& event) { Handle(event); });
}

void EventSystem::OnDisable() {
  _input.Reset();
  std::erase(GetWorld().System<UiSystem>()._eventSystems, this);
  // Ends a gesture in progress, so that the pressed and dragged objects still get their closing
  // calls, but no click.
  Release(_pointer.position, false);
}

bool EventSystem::IsPointerOverUi() const {
  return GetWorld().System<UiSystem>().IsPointerOverUi();
}

void EventSystem::Handle(const PointerEvent& event) {
  // The other systems stay subscribed and ignore events until those before them have left the
  // list. OnEnable joins the list before subscribing, and OnDisable unsubscribes before leaving
  // it.
  if (GetWorld().System<UiSystem>()._eventSystems.front() != this) return;
  switch (event.kind) {
    case PointerEvent::Kind::Press:
      return Press(event.position);
    case PointerEvent::Kind::Move:
      return Move(event.position);
    case PointerEvent::Kind::Release:
      return Release(event.position, !event.cancelled);
    case PointerEvent::Kind::Wheel:
      return Send(FindHandler<IWheelHandler>(HitTest(event.position)), Reach::Enabled,
                  &IWheelHandler::OnWheel, {event.position, {}, event.position}, event.wheel);
  }
}

void EventSystem::Press(Vec2 position) {
  SceneObject* hit = HitTest(position);
  _pointer = {position, {}, position};
  _pressed = FindPressTarget(hit);
  _clickable = FindHandler<IPointerClickHandler>(hit);
  _draggable = FindHandler<IDragHandler>(hit);
  Send(_pressed, Reach::Enabled, &IPointerDownHandler::OnPointerDown, _pointer);
}

void EventSystem::Move(Vec2 position) {
  if (!_draggable) return;
  const float threshold = kDragThreshold * GetWorld().ScreenSize().x;
  // On a screen 1000 pixels wide a drag starts at 18 pixels. Until then the stored position stays
  // at the press, so the first delta covers the whole way.
  if (!_isDragging && glm::distance(position, _pointer.pressPosition) < threshold) return;

  _pointer.delta = position - _pointer.position;
  _pointer.position = position;
  if (!std::exchange(_isDragging, true)) {
    // Once a drag begins, the release no longer counts as a click.
    _clickable = nullptr;
    // A button inside a dragged list pops up now; an object that takes both press and drag stays
    // pressed until the release.
    if (_pressed != _draggable) EndPress();
    Send(_draggable, Reach::Enabled, &IDragHandler::OnBeginDrag, _pointer);
  }
  Send(_draggable, Reach::Enabled, &IDragHandler::OnDrag, _pointer);
}

void EventSystem::Release(Vec2 position, bool mayClick) {
  const Ref<SceneObject> clickable = std::exchange(_clickable, nullptr);
  const Ref<SceneObject> draggable = std::exchange(_draggable, nullptr);
  const bool wasDragging = std::exchange(_isDragging, false);
  // Decided before any handler runs, since OnPointerUp may move or hide what lies under the
  // pointer. The nearest click handler there must be the one found at the press.
  const bool isClick = mayClick && clickable &&
                       FindHandler<IPointerClickHandler>(HitTest(position)) == clickable.Get();
  _pointer.delta = position - _pointer.position;
  _pointer.position = position;

  // Handlers can rely on this order: up first, then the click or the end of the drag.
  EndPress();
  if (isClick) Send(clickable, Reach::Enabled, &IPointerClickHandler::OnPointerClick, _pointer);
  if (wasDragging) Send(draggable, Reach::All, &IDragHandler::OnEndDrag, _pointer);
}

void EventSystem::EndPress() {
  // Emptying the member makes a second call harmless: after a drag has ended the press early, the
  // release sends nothing more.
  Send(std::exchange(_pressed, nullptr), Reach::All, &IPointerUpHandler::OnPointerUp, _pointer);
}

SceneObject* EventSystem::HitTest(Vec2 position) const {
  return GetWorld().System<UiSystem>().HitTest(position);
}

}  // namespace smithereens
