#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace smithereens {

// One directional light and the ambient light. Colours multiply the surface's, and on a face turned
// to the light they should add up to a little over 1.
struct LightRig {
  Vec3 direction;  // Towards the light; any length.
  Vec3 key;
  Vec3 ambientAbove;
  Vec3 ambientBelow;

  bool operator==(const LightRig&) const = default;
};

// A torch or a bulb: it adds its colour to the scenery around it, and casts no shadows.
struct PointLight {
  Vec3 position;
  Vec3 color{0.5f};
  float range = 3;

  bool operator==(const PointLight&) const = default;
};

// All that goes into the light on scenery. Positions are in world space.
struct SceneryLight {
  LightRig rig{
      {-0.42f, 0.76f, -0.5f}, {0.52f, 0.46f, 0.2f}, {0.64f, 0.64f, 0.8f}, {0.62f, 0.48f, 0.58f}};
  std::vector<PointLight> points;

  // The light is brightest in the middle of this ellipsoid, which draws the eye there.
  Vec3 poolCenter{0, 1.65f, 1.2f};
  Vec3 poolRadii{3.6f, 5.2f, 5.8f};
  float poolContrast = 0.45f;  // The share of the key light that is lost outside it.

  float occlusion = 0.34f;   // How much darker corners are, 0..1.
  float shadowReach = 2.7f;  // Nothing casts a shadow further, so a ceiling darkens no floor.

  // Scenery fades to the fog's colour, by its alpha, between two distances from the viewpoint.
  Color fog = kClear;
  Vec2 fogRange{15, 50};

  // Shadows and occlusion exist only in here. Its volume is what lighting costs.
  Bounds stage{{-5, -0.5f, -5.5f}, {5, 7.5f, 5.5f}};

  // Where the camera rests. Faces that cannot be seen from near it are left out.
  Vec3 viewpoint{0, 3.4f, -9.75f};

  bool operator==(const SceneryLight&) const = default;
};

// A backdrop in three colours, from the top of the screen to the bottom.
struct Sky {
  Color top;
  Color middle;
  Color bottom;
  float middleHeight = 0.5f;  // Share of the screen, from the bottom.

  bool operator==(const Sky&) const = default;
};

// A place's light and sky. The one enabled last holds; with none, these defaults do.
class Environment final : public Component {
 public:
  void OnEnable() override;

  // For everything that is not scenery.
  LightRig actors{
      {-0.42f, 0.66f, -0.62f}, {0.33f, 0.42f, 0.24f}, {0.77f, 0.69f, 0.86f}, {0.82f, 0.58f, 0.62f}};
  Vec3 rim{0.5f, 0.46f, 0.34f};  // Added along their upper right edges.

  SceneryLight scenery;
  std::optional<Sky> sky;  // Without one, the camera's background shows.

  // The shadows of moving things lie on this plane, which must clear rugs and the like.
  float shadowHeight = 0.04f;
  Color shadowColor = Rgb(0x2A1245, 0.5f);
};

}  // namespace smithereens
