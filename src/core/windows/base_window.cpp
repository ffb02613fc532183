/*
 * A window shows and hides by switching its canvas on and off; nothing here changes whether its
 * object is active. Windows of the camera kind also get the shared UI camera for their canvas.
 */
#include "core/windows/base_window.h"

#include "core/helpers/layers.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"

namespace smithereens {

void UiCamera::Validate() {
  // A camera that is already set keeps its own settings, as all the setup below is skipped.
  if (uiCamera) return;
  uiCamera = Object().Get<Camera>();
  uiCamera->orthographic = true;
  uiCamera->orthographicSize = 960;
  uiCamera->farPlane = 100;
  uiCamera->clearsColor = false;
  uiCamera->cullingMask = LayerMask::Of(LayerUtility::UI());
  Object().SetLocalPosition({0, 0, -53});
}

Task<> BaseWindow::Show() {
  GetCanvas().SetEnabled(true);
  co_return;
}

Task<> BaseWindow::Hide() {
  GetCanvas().SetEnabled(false);
  co_return;
}

void BaseWindow::SetTakesInput(bool takesInput) { GetCanvas().receivesInput = takesInput; }

Canvas& BaseWindow::GetCanvas() const { return Object().Get<Canvas>(); }

void BaseCameraWindow::Construct(UiCamera& uiCamera) {
  GetCanvas().SetCamera(&uiCamera.UICamera());
}

bool BaseCameraWindow::IsActive() const { return GetCanvas().IsEnabled(); }

}  // namespace smithereens
