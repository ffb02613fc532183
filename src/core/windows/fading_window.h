#pragma once

#include "core/windows/base_window.h"

namespace smithereens {

class CanvasGroup;

// A window that fades in and out as a whole.
class FadingWindow : public BaseCameraWindow {
 public:
  Task<> Show() override;
  Task<> Hide() override;

  void SetWindowAlpha(float value);
  void ShowWindow();
  void HideWindow();

 private:
  virtual CanvasGroup& WindowGroup() const = 0;
};

}  // namespace smithereens
