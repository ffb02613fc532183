/*
 * Keeps a marker at the finger's position plus an offset while its canvas is enabled. Show and
 * Hide switch the canvas, and LateUpdate moves the marker only while it shows.
 */
#include "weapons/ranged/aim_marker.h"

#include "engine/inject/container.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "weapons/input/input_services.h"

namespace smithereens {

void Pointer::SetPosition(float x, float y) { rectTransform->Object().SetPosition({x, y, 0}); }

void PointerService::LateUpdate() {
  if (IsActive()) PlaceMarker();
}

Vec2 PointerService::PointerPosition() const { return _input->FingerPosition() + offset; }

bool PointerService::IsActive() const { return canvas && canvas->IsEnabled(); }

void PointerService::Show() {
  if (!canvas || canvas->IsEnabled()) return;
  canvas->SetEnabled(true);
  // Placed at once, so the marker does not wait at its old position for the next LateUpdate.
  PlaceMarker();
}

void PointerService::Hide() {
  if (canvas) canvas->SetEnabled(false);
}

void PointerService::PlaceMarker() {
  const Vec2 position = PointerPosition();
  pointer->SetPosition(position.x, position.y);
}

void PointerServiceInstaller(Container& container, Template marker) {
  const auto named = [build = std::move(marker)](SceneObject& root) {
    build(root);
    // Named after the template has built the root, so this replaces any name the template gave it.
    root.SetName("Pointer");
  };
  container.BindTemplate<PointerService>(named).AlsoAs<IPointerService>().Eager();
}

}  // namespace smithereens
