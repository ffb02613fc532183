#pragma once

#include "content/ui/elements.h"

namespace smithereens {

// Keeps a decoration alive: it turns steadily, and sways about its starting pose.
class IdleMotion final : public Component {
 public:
  void OnCreate() override;
  void Update() override;

  float spin = 0;    // Degrees a second, clockwise.
  float rock = 0;    // Degrees either way.
  float pulse = 0;   // Share of its scale either way.
  float period = 2;  // Seconds.
  float phase = 0;   // Share of the period.

 private:
  Quat _restRotation;
  Vec3 _restScale;
  float _angle = 0;
};

// Both cover their parent and stop the pointer.
UiPart<ImageGraphic> AddBackdrop(UiNode parent, Gradient fill = Palette::kBackdrop);
UiPart<ImageGraphic> AddDimmer(UiNode parent);

// They turn slowly and reach past every edge of the screen.
UiPart<ImageGraphic> AddRays(UiNode parent, Vec2 center);

// Five twinkling stars around a medallion that has this centre.
UiNode AddSparkles(UiNode parent, Vec2 center);

// A cream disc in a gold rim. Gives the empty picture on it.
UiPart<ImageGraphic> AddMedallion(UiNode parent, Vec2 center, float radius = 330);

// A tilted plate with a title.
UiPart<TextGraphic> AddBanner(UiNode parent, UiBox box, std::string_view title);

// The game's name among flying shards; 920 wide at scale 1.
UiNode AddLogo(UiNode parent, Vec2 center, float scale = 1);

}  // namespace smithereens
