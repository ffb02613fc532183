#pragma once

#include <array>

#include "engine/scene/component.h"

namespace smithereens {

class RectTransform;

enum class SimDevice { None, iPhoneX };

// Keeps a full-screen panel clear of a phone's notch and corners. A window has neither, so there
// the whole screen is safe unless a device is simulated.
class SafeArea final : public Component {
 public:
  // The simulated device's safe area as shares of the screen: portrait, then landscape.
  static constexpr std::array<Rect, 2> NSA_iPhoneX{
      {{{0, 0.041871920f}, {1, 0.945812836f}}, {{0.054187194f, 0.056f}, {0.945812837f, 1}}}};

  static inline SimDevice Sim = SimDevice::None;

  void Validate() override;
  void OnCreate() override { Refresh(); }
  void Start() override { Refresh(); }

  Ref<RectTransform> panel;    // By default its own object's.
  bool isRunInEditor = false;  // Simulates the device upright, whatever Sim says.

  // Whether that edge follows the safe area, or else the screen.
  bool confirmXmin = true;
  bool confirmXmax = true;
  bool confirmYmin = true;
  bool confirmYmax = true;

 private:
  void Refresh();
  Rect SafeShare() const;

  Rect _lastSafeArea;
};

// Makes its canvas match the screen's height where the screen is wider than the design.
class CanvasAspectSetter final : public Component {
 public:
  void OnCreate() override { Update(); }
  void Update() override;  // A window can be resized.

  float targetAspect = 0.5625f;

 private:
  IVec2 _screenSize;
};

// Gives every active camera the design's horizontal field of view, once, when it starts.
class VertMinusCameraFOV final : public Component {
 public:
  void Start() override;

  float designTimeVerticalFieldOfView = 60;
  int designTimeWidth = 1080;
  int designTimeHeight = 1920;
};

}  // namespace smithereens
