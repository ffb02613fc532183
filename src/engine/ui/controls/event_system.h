#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer_handlers.h"

namespace smithereens {

struct PointerEvent;

// Turns the finger into calls of the pointer handlers. A scene with UI needs one; where there are
// several, the oldest works.
class EventSystem final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool IsPointerOverUi() const;

 private:
  void Handle(const PointerEvent& event);
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position, bool mayClick);
  void EndPress();
  SceneObject* HitTest(Vec2 position) const;

  Subscription _input;
  PointerData _pointer;
  Ref<SceneObject> _pressed;
  Ref<SceneObject> _clickable;
  Ref<SceneObject> _draggable;
  bool _isDragging = false;
};

// The object, from `hit` upwards, whose handlers take a press there; null if none does.
SceneObject* FindPressTarget(SceneObject* hit);

}  // namespace smithereens
