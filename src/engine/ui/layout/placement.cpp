/*
 * Computes positions afresh from current sizes and the camera instead of reacting to changes. A
 * row measures its children first and places them in a second pass. The follower takes a 3D point
 * to pixels, limits it there, and goes back through the canvas to world space.
 */
#include "engine/ui/layout/placement.h"

#include <cmath>
#include <utility>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {
namespace {

RectTransform* RowItem(const SceneObject& child) {
  const auto* graphic = child.Find<Graphic>();
  if (!child.IsActiveSelf() || (graphic && !graphic->IsEnabled())) return nullptr;
  return child.Find<RectTransform>();
}

Ref<Camera> FindSceneCamera(World& world) {
  Ref<Camera> first;
  for (const Ref<Camera>& camera : world.FindAll<Camera>()) {
    if (!camera->orthographic && (!first || camera->order < first->order)) first = camera;
  }
  return first;
}

}  // namespace

void RowLayout::Arrange() {
  // Starting one gap below zero leaves gaps only between items: widths 100, 50 and 50 with spacing
  // 20 give 240, not 260.
  float width = -spacing;
  for (const SceneObject* child : Object().Children()) {
    RectTransform* item = RowItem(*child);
    if (!item) continue;
    if (const auto* text = child->Find<TextGraphic>()) {
      item->SetSizeDelta({text->PreferredWidth(), item->SizeDelta().y});
    }
    width += item->Size().x + spacing;
  }

  const Rect row = Object().Get<RectTransform>().LocalRect();
  float x = row.Center().x - width / 2;
  for (SceneObject* child : Object().Children()) {
    const RectTransform* item = RowItem(*child);
    if (!item) continue;
    const Rect rect = item->LocalRect();
    // The pivot is the item's origin, so subtracting the rectangle's left edge puts that edge at
    // x, whatever the pivot.
    child->SetLocalPosition({x - rect.min.x, child->LocalPosition().y, 0});
    x += rect.Size().x + spacing;
  }

  // Both widths are in local units, which this scale does not change, so repeated calls do not
  // compound it. A width of 400 in a row of 300 gives 0.75.
  Object().SetLocalScale(Vec3(width > row.Size().x ? row.Size().x / width : 1));
}

void FollowWorldPoint::OnEnable() {
  // After the camera has moved. The first placement does not lag.
  _follow = GetWorld().On(Phase::Effects).Subscribe([this, placed = false]() mutable {
    Follow(std::exchange(placed, true) ? CatchUpShare(DeltaTime(), smoothing) : 1);
  });
}

void FollowWorldPoint::Follow(float share) {
  if (!camera) camera = FindSceneCamera(GetWorld());
  auto* canvas = Object().FindInParents<Canvas>();
  if (!target || !camera || !canvas) return;
  canvas->Fit();

  const float scale = canvas->ScaleFactor();
  const Rect rect = Object().Get<RectTransform>().LocalRect();
  // The bounds are for the pivot, not the edges. With a left edge at -50, a margin of 10 and a
  // scale of 2, the pivot stays at or above 120 pixels.
  const Vec2 lowest = (margins.min - rect.min) * scale;
  const Vec2 highest = canvas->PixelRect().max - (margins.max + rect.max) * scale;
  const Vec2 point = Vec2(camera->WorldToScreen(target->Position() + worldOffset)) + offset * scale;
  // The lower bound is applied last, so it wins where the rectangle is too big for both.
  const Vec3 goal = canvas->ScreenToWorld(glm::max(lowest, glm::min(point, highest)));
  Object().SetPosition(Lerp(Object().Position(), goal, share));
}

}  // namespace smithereens
