#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/owner.h"

namespace smithereens {

class Canvas;
class EventSystem;
class SceneObject;
class World;

// Knows the canvases that are shown and what lies under a screen point. A system of the world.
class UiSystem : public Owner {
 public:
  explicit UiSystem(World& world);

  // The front-most object whose graphic takes the pointer there; null if there is none.
  SceneObject* HitTest(Vec2 screen);
  bool IsPointerOverUi();

  // The enabled root canvases, back to front, fitted to the screen.
  std::span<Canvas* const> Canvases();

 private:
  friend class Canvas;
  friend class EventSystem;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  World& _world;
  std::vector<Canvas*> _enabled;  // In the order of enabling.
  std::vector<Canvas*> _sorted;
  std::vector<EventSystem*> _eventSystems;  // The first one handles the pointer.
};

}  // namespace smithereens
