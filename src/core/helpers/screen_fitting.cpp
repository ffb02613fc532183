/*
 * Fits panels, canvases and cameras to the shape of the screen. The panel's safe area is worked
 * out as shares of the screen and becomes its anchors, the canvas follows later changes of size,
 * and the cameras are adjusted once at their component's start.
 */
#include "core/helpers/screen_fitting.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

namespace {

float AspectOf(Vec2 size) { return size.x / size.y; }

}  // namespace

void SafeArea::Validate() {
  if (!panel) panel = Object().Find<RectTransform>();
}

void SafeArea::Refresh() {
  const Rect area = SafeShare();
  // The exchange stores the new area while comparing the old one, so an unchanged area leaves the
  // anchors alone.
  if (area == std::exchange(_lastSafeArea, area)) return;
  panel->SetAnchors({confirmXmin ? area.min.x : 0, confirmYmin ? area.min.y : 0},
                    {confirmXmax ? area.max.x : 1, confirmYmax ? area.max.y : 1});
}

Rect SafeArea::SafeShare() const {
  if (isRunInEditor) return NSA_iPhoneX[0];
  // Index 0 is portrait; a square screen has aspect 1 and takes the landscape entry.
  if (Sim == SimDevice::iPhoneX) return NSA_iPhoneX[AspectOf(GetWorld().ScreenSize()) < 1 ? 0 : 1];
  return {{0, 0}, {1, 1}};
}

void CanvasAspectSetter::Update() {
  if (std::exchange(_screenSize, GetWorld().ScreenSize()) == GetWorld().ScreenSize()) return;
  Canvas& canvas = Object().Get<Canvas>();
  // The comparison is strict: 1080x1920 gives exactly 0.5625 and matches the width, while
  // 1536x2048 gives 0.75 and matches the height.
  canvas.SetMatchWidthOrHeight(AspectOf(canvas.PixelRect().Size()) > targetAspect ? 1 : 0);
}

void VertMinusCameraFOV::Start() {
  const IVec2 design(designTimeWidth, designTimeHeight);
  if (GetWorld().ScreenSize() == design) return;

  const float aspect = AspectOf(GetWorld().ScreenSize());
  // The tangent of half the horizontal angle: 0.5625 * tan(30°) is about 0.325 for the default
  // design.
  const float halfWidth =
      AspectOf(design) * std::tan(glm::radians(designTimeVerticalFieldOfView) / 2);
  // Dividing by the real aspect turns it back into a vertical angle. At 1080x2400 the aspect is
  // 0.45, which gives about 71.6 degrees instead of 60.
  const float degrees = glm::degrees(2 * std::atan(halfWidth / aspect));
  LogInfo("Screen resolution change. Recomputing aspect ratio ({}) and field of view ({})", aspect,
          degrees);
  for (const Ref<Camera>& camera : GetWorld().FindAll<Camera>()) {
    if (camera->IsEnabled()) camera->fieldOfView = degrees;
  }
}

}  // namespace smithereens
