/*
 * Provides the ornaments of the screens and the motion that animates them. IdleMotion remembers
 * its object's pose when it is created, and Update then sets rotation and scale relative to that
 * pose. The builders compose images and texts and give some of them an IdleMotion, whose fields
 * they set right after adding it. Sparkles and logo shards come from tables of offsets and are
 * placed by AddSatellite.
 */
#include "content/ui/decorations.h"

#include <cmath>

#include "engine/geometry/curves.h"

namespace smithereens {
namespace {

// Something small near a larger thing's centre.
struct Satellite {
  Vec2 offset;
  float radius;
  float degrees = 0;
};

constexpr Satellite kSparkles[] = {
    {{-370, -300}, 50}, {{260, -380}, 22}, {{380, -250}, 38}, {{-410, 230}, 30}, {{390, 290}, 54}};

constexpr Satellite kLogoShards[] = {{{-436, -90}, 25, 0},
                                     {{-360, -125}, 15, 50},
                                     {{430, -143}, 17, 75},
                                     {{330, 117}, 14, -10},
                                     {{408, 99}, 26, 30}};

// Centres the figure on the parent's centre plus the offset, in a square of twice the radius: a
// radius of 25 gives a box of 50.
UiNode AddSatellite(UiNode parent, std::string name, const Satellite& satellite, Figure figure) {
  const float size = 2 * satellite.radius;
  const UiBox box = UiBox::Around(parent.Box().Center() + satellite.offset, size, size);
  const UiNode node = AddImage(parent, std::move(name), box, MakeFigures({std::move(figure)}));
  node.Turn(satellite.degrees);
  return node;
}

}  // namespace

// Update works from the pose found here, so a rotation or scale set later is overwritten as soon
// as the matching motion is on.
void IdleMotion::OnCreate() {
  _restRotation = Object().LocalRotation();
  _restScale = Object().LocalScale();
}

void IdleMotion::Update() {
  // Both sums wrap, so they stay small and keep their float precision however long the screen is
  // open. `period` is a divisor and must not be zero.
  _angle = std::fmod(_angle + spin * DeltaTime(), 360.f);
  phase = std::fmod(phase + DeltaTime() / period, 1.f);
  const float sway = std::sin(2 * kPi * phase);
  // Skipped without spin or rock, so that a motion that just pulses leaves the rotation alone.
  // With a rock of 5 the angle swings between -5 and 5 once a period.
  if (spin != 0 || rock != 0) {
    Object().SetLocalRotation(_restRotation * AngleAxis(-_angle - rock * sway, kForward));
  }
  if (pulse != 0) Object().SetLocalScale(_restScale * (1 + pulse * sway));
}

UiPart<ImageGraphic> AddBackdrop(UiNode parent, Gradient fill) {
  const auto backdrop = AddImage(parent, "Backdrop", parent.Box().Inset(0), Skins::Flat(fill));
  backdrop->raycastTarget = true;
  return backdrop;
}

UiPart<ImageGraphic> AddDimmer(UiNode parent) { return AddBackdrop(parent, {Palette::kDimmer}); }

UiPart<ImageGraphic> AddRays(UiNode parent, Vec2 center) {
  constexpr float kLength = 2400;
  const auto rays = AddImage(parent, "Rays", UiBox::Around(center, 2 * kLength, 2 * kLength),
                             MakeRays(12, kLength, Palette::kRay));
  rays.Add<IdleMotion>().spin = 5;
  return rays;
}

UiNode AddSparkles(UiNode parent, Vec2 center) {
  const UiNode sparkles = parent.Child("Sparkles", UiBox::Around(center, 900, 900));
  float phase = 0;
  for (const Satellite& sparkle : kSparkles) {
    const Figure star{.points = StarOutline(4, sparkle.radius, 0.25f * sparkle.radius),
                      .fill = {Palette::kAccent}};
    auto& motion = AddSatellite(sparkles, "Sparkle", sparkle, star).Add<IdleMotion>();
    motion.pulse = 0.3f;
    motion.period = 1.4f;
    // Stores the sum after raising it: 0.37, 0.74, 1.11, 1.48, 1.85. Update wraps the last three
    // to about 0.11, 0.48 and 0.85, so the stars twinkle out of step.
    motion.phase = phase += 0.37f;
  }
  return sparkles;
}

UiPart<ImageGraphic> AddMedallion(UiNode parent, Vec2 center, float radius) {
  // With the default radius of 330 the rim's box is 668 across, the cream disc's 585.5 and the
  // picture's 528.
  const UiBox box = UiBox::Around(center, 2 * radius + 8, 2 * radius + 8);
  const UiNode rim =
      AddImage(parent, "Medallion", box, Skins::Outlined(Palette::kGold.face, kFullyRound, 8));
  AddImage(rim, "Disc", box.Inset(0.125f * radius), Skins::Outlined(Palette::kCream.face));
  return AddImage(rim, "Picture", UiBox::Around(center, 1.6f * radius, 1.6f * radius));
}

UiPart<TextGraphic> AddBanner(UiNode parent, UiBox box, std::string_view title) {
  const UiNode plate = AddImage(parent, "Banner", box, Skins::WideButton(Palette::kTray));
  plate.Turn(-3);
  const UiBox line{box.x + 48, box.y, box.width - 96, box.height - 14, Anchor::Fill};
  return AddText(plate, "Title", line, title, AccentText(96));
}

UiNode AddLogo(UiNode parent, Vec2 center, float scale) {
  const UiNode logo = parent.Child("Logo", UiBox::Around(center, 960, 320));
  // Scales the whole group, so the sizes and offsets below are those at scale 1: at 0.9, a shard
  // 436 to the left lands 392.4 to the left.
  logo.Object().SetLocalScale(Vec3(scale));
  AddText(logo, "Name", UiBox::Around(center, 960, 160), "SMITHEREENS", AccentText(128)).Turn(-4);
  for (const Satellite& shard : kLogoShards) {
    const float radius = shard.radius;
    // Three points 120 degrees apart make an equilateral triangle. Its outline grows with it: 5
    // for a radius of 25.
    AddSatellite(logo, "Shard", shard,
                 {.points = {PointOnCircle(0, radius), PointOnCircle(120, radius),
                             PointOnCircle(240, radius)},
                  .fill = {Palette::kOrange},
                  .outline = 0.2f * radius,
                  .outlineColor = Palette::kInk});
  }
  return logo;
}

}  // namespace smithereens
