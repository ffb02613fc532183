#pragma once

#include "core/windows/window.h"
#include "engine/scene/component.h"

namespace smithereens {

class Camera;
class Canvas;

// The camera on which every window is drawn.
class UiCamera final : public Component {
 public:
  // Without a camera set, it makes its own object's one the UI camera.
  void Validate() override;

  Camera& UICamera() const { return *uiCamera; }

  Ref<Camera> uiCamera;
};

// A window that is the canvas of its own object. An override of Show or Hide awaits the base's.
class BaseWindow : public Component, public virtual IWindow {
 public:
  void Construct(IWindowService& windowService) { _windowService = &windowService; }

  Task<> Show() override;
  Task<> Hide() override;
  void Close() final { Spawn(_windowService->HideTopWindow()); }
  void Dispose() override {}
  void SetTakesInput(bool takesInput) final;

 protected:
  BaseWindow() { InjectThrough<BaseWindow>(); }

  Canvas& GetCanvas() const;
  IWindowService& Windows() const { return *_windowService; }

 private:
  IWindowService* _windowService = nullptr;
};

// A window on the UI camera.
class BaseCameraWindow : public BaseWindow {
 public:
  void Construct(UiCamera& uiCamera);

  // Whether its canvas is on.
  bool IsActive() const;

 protected:
  BaseCameraWindow() { InjectThrough<BaseCameraWindow>(); }
};

}  // namespace smithereens
