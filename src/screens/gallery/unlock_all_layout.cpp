/*
 * Applies a layout change once everything is unlocked, whether that is so at start or comes with a
 * later unlock. The base class decides when, and its subclasses say what changes in React.
 */
#include "screens/gallery/unlock_all_layout.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/rect_transform.h"
#include "progression/unlocks/unlock_listener.h"

namespace smithereens {

void UnlockAllReaction::Start() {
  if (_unlockListener->IsAllUnlocked()) {
    React();
    // Nothing is left to wait for, so the component goes without adding a listener.
    Destroy();
    return;
  }
  Listen(_unlockListener->OnUnlockSome, [this] {
    if (_unlockListener->IsAllUnlocked()) React();
  });
}

void HideIfUnlockAll::React() {
  if (target) target->Destroy();
}

void ChangeFullSizeIfUnlockAll::SetSize() {
  const Vec2 min = target->OffsetMin();
  const Vec2 max = target->OffsetMax();
  // With only needMinX set and minX at 20, a minimum of (5, 8) becomes (20, 8) and the maximum
  // stays as it was.
  target->SetOffsets({needMinX ? minX : min.x, needMinY ? minY : min.y},
                     {needMaxX ? maxX : max.x, needMaxY ? maxY : max.y});
}

}  // namespace smithereens
