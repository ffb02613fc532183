#pragma once

#include "engine/inject/steps.h"
#include "engine/platform/platform.h"

namespace smithereens {

// Asks for 60 frames a second whatever the display does, and for a single finger.
class PerformanceService final : public IInitializable {
 public:
  explicit PerformanceService(PerformanceSettings& settings) : _settings(settings) {}

  void Initialize() override {
    _settings = {.vSyncCount = 0, .targetFrameRate = 60, .multiTouchEnabled = false};
  }

 private:
  PerformanceSettings& _settings;
};

}  // namespace smithereens
