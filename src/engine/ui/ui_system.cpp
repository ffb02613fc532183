/*
 * Keeps the enabled canvases and finds the object under a screen point. The hit test runs in the
 * reverse of painting order, over canvases as well as within each tree, so the first match is the
 * one seen in front. Canvases register themselves; the sorted list is rebuilt from that register
 * at each request.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {
namespace {

bool Covers(const SceneObject& object, Vec3 point, Vec2 padding = {}) {
  const auto* transform = object.Find<RectTransform>();
  if (!transform) return false;
  const Vec3 scale = object.LocalScale();
  // A scale of zero has no inverse, so the point could not be brought into local space.
  if (scale.x == 0 || scale.y == 0) return false;
  const Rect rect = transform->LocalRect();
  return Rect{rect.min - padding, rect.max + padding}.Contains(object.InverseTransformPoint(point));
}

// A refusal shuts out the object and everything below it.
bool LetsPointerIn(const SceneObject& object) {
  if (!object.IsActiveSelf()) return false;
  const auto* canvas = object.Find<Canvas>();
  if (canvas && !(canvas->IsEnabled() && canvas->receivesInput)) return false;
  const auto* group = object.Find<CanvasGroup>();
  return !group || !group->IsEnabled() || group->blocksRaycasts;
}

bool TakesHit(const SceneObject& object, Vec3 point) {
  return std::ranges::any_of(object.Components(), [&](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    // The padding belongs to each graphic, so two on the same object can differ in reach.
    return graphic && graphic->IsEnabled() && graphic->raycastTarget &&
           Covers(object, point, graphic->hitPadding);
  });
}

SceneObject* FindHit(SceneObject& object, Vec3 point) {
  if (!LetsPointerIn(object)) return nullptr;
  const auto* clip = object.Find<RectClip>();
  // A clipper hides only its children, so outside its rectangle they are skipped while its own
  // graphics can still be hit.
  if (!clip || !clip->IsEnabled() || Covers(object, point)) {
    const auto children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if (SceneObject* hit = FindHit(**child, point)) return hit;
    }
  }
  return TakesHit(object, point) ? &object : nullptr;
}

}  // namespace

UiSystem::UiSystem(World& world) : _world(world) {
  Listen(world.On(Phase::Input), [this] {
    // Nested canvases are fitted here too, whereas Canvases() fits only the roots.
    for (Canvas* canvas : _enabled) canvas->Fit();
  });
}

SceneObject* UiSystem::HitTest(Vec2 screen) {
  const auto canvases = Canvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (SceneObject* hit = FindHit((*canvas)->Object(), (*canvas)->ScreenToWorld(screen))) {
      return hit;
    }
  }
  return nullptr;
}

bool UiSystem::IsPointerOverUi() {
  return HitTest(_world.System<Input>().PointerPosition()) != nullptr;
}

std::span<Canvas* const> UiSystem::Canvases() {
  // The returned span points into this vector, so the next call, including one made by a hit test,
  // overwrites it.
  _sorted.clear();
  for (Canvas* canvas : _enabled) {
    // Nested canvases are reached through their root's tree; listing them as well would visit them
    // twice.
    if (!canvas->IsRoot()) continue;
    canvas->Fit();
    // Inserting after equals keeps the order of enabling among them: orders 0, 5, 0 come out as
    // first, third, second.
    _sorted.insert(std::ranges::upper_bound(_sorted, canvas->sortOrder, {}, &Canvas::sortOrder),
                   canvas);
  }
  return _sorted;
}

// Only the pointer is stored, so a canvas has to be removed before it is destroyed.
void UiSystem::Add(Canvas& canvas) { _enabled.push_back(&canvas); }

void UiSystem::Remove(Canvas& canvas) { std::erase(_enabled, &canvas); }

}  // namespace smithereens
