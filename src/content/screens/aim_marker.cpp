/*
 * Draws the aiming mark on a canvas of its own and hands canvas and pointer to the PointerService
 * on the root.
 */
#include "weapons/ranged/aim_marker.h"

#include "content/screens/hud.h"
#include "content/ui/kit.h"

namespace smithereens {
namespace {

constexpr Color kSight = Rgb(0xF5424F);
constexpr Color kRim = kWhite;

constexpr PanelStyle kMark{
    .face = {kSight}, .radius = kFullyRound, .outline = 5, .outlineColor = kRim};

// A ring with four ticks and a dot: red on white, to show against any character and room.
void AddSight(UiNode marker) {
  const Vec2 center = marker.Box().Center();
  PanelStyle ring = kMark;
  ring.frame = 10;
  ring.innerOutline = 5;
  AddImage(marker, "Ring", UiBox::Around(center, 150, 150), ring);
  // Each tick runs from 36 to 96 off the centre, so it crosses the ring at 75 and leaves a gap
  // around the dot, whose radius is 13.
  for (const float side : {-66.f, 66.f}) {
    AddImage(marker, "Tick", UiBox::Around(center + Vec2(side, 0), 60, 20), kMark);
    AddImage(marker, "Tick", UiBox::Around(center + Vec2(0, side), 20, 60), kMark);
  }
  AddImage(marker, "Dot", UiBox::Around(center, 26, 26), kMark);
}

}  // namespace

void BuildAimMarker(SceneObject& root) {
  const UiPart<Canvas> screen = SetUpCanvas(root, CanvasOrder::AimMarker);
  // The mark lies over the screen and must not take the touches meant for what is below.
  screen->receivesInput = false;
  const UiNode marker = screen.Child("Marker", UiBox::Around(kScreenBox.Center(), 200, 200));
  AddSight(marker);

  auto& service = root.Add<PointerService>();
  service.canvas = screen;
  service.pointer = marker.Add<Pointer>();
  service.pointer->rectTransform = marker.Transform();
}

}  // namespace smithereens
