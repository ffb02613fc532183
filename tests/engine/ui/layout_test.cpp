/*
 * Places rectangles, text and rows on a test canvas and compares the results with positions worked
 * out by hand. The canvas is designed for 1080 by 1920 units and the screen starts at 540 by 960
 * pixels, so one unit is half a pixel until a test changes the screen or the matching. Layout is
 * read straight after a change where it is computed on demand, and after a frame where a component
 * such as a row, a follower or a camera canvas has to act first.
 */
#include "engine/scene/camera.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/placement.h"
#include "support/ui_test.h"

namespace smithereens {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchoredAndStretchedRectanglesFollowTheScreen) {
  auto& bar = root.AddChild("Bar").Add<RectTransform>();
  bar.SetAnchors({0, 1}, {1, 1});
  bar.SetOffsets({20, -200}, {-20, 0});
  auto& knob = bar.Object().AddChild("Knob").Add<RectTransform>();
  knob.SetAnchors({1, 0}, {1, 0});
  knob.SetPivot({1, 0});
  knob.SetAnchoredPosition({-10, 10});

  struct Case {
    IVec2 screen;
    float match;
    float barWidth;
    Vec2 knobCorner;
  };
  // With match 0 the width sets the scale, with 1 the height. In the last case the scale is 960 /
  // 1920 = 0.5, so the canvas is 1440 wide, the bar 1440 - 40 = 1400, and the knob's corner (1440
  // - 20 - 10, 1920 - 200 + 10) * 0.5 = (705, 865).
  for (const Case& c :
       {Case{{540, 960}, 0, 1040, {525, 865}}, Case{{1080, 2340}, 0, 1040, {1050, 2150}},
        Case{{720, 960}, 1, 1400, {705, 865}}}) {
    world.SetScreenSize(c.screen);
    canvas.SetMatchWidthOrHeight(c.match);
    EXPECT_THAT(bar.Size(), IsNear(Vec2(c.barWidth, 200)));
    EXPECT_THAT(knob.LocalToScreen({0, 0}), IsNear(c.knobCorner));
    EXPECT_THAT(knob.AnchoredPosition(), IsNear(Vec2(-10, 10)));
  }
}

TEST_F(UiLayout, LocalPositionAndAnchoredPositionMoveTogether) {
  auto& rect = AddRect(root, {{100, 100}, {300, 200}}).Get<RectTransform>();
  rect.Object().SetLocalPosition({0, 0, 0});
  // Local positions count from the parent's centre, anchored ones from its lower left corner, half
  // of 1080 by 1920 away.
  EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(540, 960)));

  rect.SetOffsets({400, 900}, rect.OffsetMax());
  EXPECT_THAT(rect.OffsetMax(), IsNear(Vec2(640, 1010)));
  // The rectangle now spans (400, 900) to (640, 1010); its centre (520, 955) is (-20, -5) from the
  // canvas's centre (540, 960).
  EXPECT_THAT(rect.Object().LocalPosition(), IsNear(Vec3(-20, -5, 0)));

  SceneObject& other = AddRect(root, {{0, 0}, {100, 100}});
  rect.SetParentKeepingLayout(&other);
  EXPECT_THAT(rect.OffsetMin(), IsNear(Vec2(400, 900)));
}

TEST_F(UiLayout, OnACameraACanvasUnitIsAWorldUnitOnAnyScreen) {
  auto& camera = world.CreateObject("Camera").Add<Camera>();
  camera.orthographic = true;
  camera.Object().SetPosition({0, 0, -53});
  canvas.SetCamera(&camera);
  const auto& rect = AddRect(root, {{0, 0}, {200, 100}}).Get<RectTransform>();

  for (const IVec2& screen : {IVec2(540, 960), IVec2(1080, 2340)}) {
    world.SetScreenSize(screen);
    Frames(1);
    const Rect inWorld = TransformRect(rect.Object().LocalToWorld(), rect.LocalRect());
    EXPECT_THAT(inWorld.Size(), IsNear(Vec2(200, 100)));
    EXPECT_THAT(Vec2(camera.WorldToScreen(Vec3(inWorld.min, 0))), IsNear(Vec2(0, 0)));
    EXPECT_THAT(rect.ScreenToLocal({0, 0}), IsNear(Vec2(-100, -50)));
  }
}

TEST_F(UiLayout, TextWrapsAtSpacesAndShrinksToFit) {
  auto& text = AddRect(root, {{0, 0}, {320, 400}}).Add<TextGraphic>();
  text.SetText("Is that all you have got?");
  // Refers to the text's own layout, which later calls of Layout() bring up to date; after a
  // change, call it before reading this reference.
  const TextLayout& layout = text.Layout();
  EXPECT_EQ(layout.lines.size(), 1u);
  // Widths are in multiples of the font size, so the product is in canvas units.
  EXPECT_NEAR(layout.Width() * layout.fontSize, 320, 0.01);
  EXPECT_GT(text.PreferredWidth(), 450);

  text.wrap = true;
  ASSERT_EQ(text.Layout().lines.size(), 2u);
  EXPECT_EQ(layout.fontSize, text.fontSize);
  EXPECT_EQ(layout.letters[layout.lines[0].end].code, U' ');

  text.Object().Get<RectTransform>().SetSizeDelta({150, 80});
  EXPECT_LT(text.Layout().fontSize, 35);
  EXPECT_LE(layout.Width() * layout.fontSize, 150.01);
  EXPECT_LE(layout.lines.size() * layout.fontSize, 80);

  text.wrap = false;
  // An empty line counts as a line, and a character cut off after its first UTF-8 byte must not
  // upset the rest.
  text.SetText("é\n\nb\xE2");
  EXPECT_EQ(text.Layout().lines.size(), 3u);
  EXPECT_EQ(layout.letters[0].code, U'é');
}

TEST_F(UiLayout, ARowStaysCentredAsItsItemsChange) {
  SceneObject& row = AddRect(root, {{0, 0}, {600, 100}});
  row.Add<RowLayout>();
  SceneObject& icon = AddBlock(row, {{0, 0}, {80, 80}});
  auto& label = AddRect(row, {{0, 0}, {10, 80}}).Add<TextGraphic>();
  label.SetText("CROP");
  Frames(1);
  // Holds for any label width: centring puts the label's middle at half of the icon plus the gap,
  // (80 + 20) / 2.
  EXPECT_NEAR(label.Object().LocalPosition().x, 50, 0.01);

  icon.Get<ImageGraphic>().SetEnabled(false);
  label.SetText("A LABEL THAT IS FAR TOO LONG FOR ITS ROW");
  Frames(1);
  const Rect shown =
      TransformRect(label.Object().LocalToWorld(), label.Object().Get<RectTransform>().LocalRect());
  // The hidden icon takes no room, so the label is squeezed into the whole row, 600 units or 300
  // pixels.
  EXPECT_NEAR(shown.min.x, 0, 0.01);
  EXPECT_NEAR(shown.max.x, 300, 0.01);
}

TEST_F(UiLayout, AFollowerStaysOverItsTargetAndOnTheScreen) {
  auto& camera = world.CreateObject("Camera").Add<Camera>();
  SceneObject& head = world.CreateObject("Head");
  root.SetParent(&head);
  SceneObject& bubble = AddRect(root, {{0, 0}, {200, 100}});
  bubble.Add<FollowWorldPoint>().target = head;
  const auto& rect = bubble.Get<RectTransform>();

  head.SetPosition({1, 1, 10});
  head.SetRotation(AngleAxis(70, kUp));
  Frames(1);
  EXPECT_LT(glm::distance(rect.LocalToScreen({}), Vec2(camera.WorldToScreen({1, 1, 10}))), 0.1);

  head.SetPosition({100, 0, 10});
  Frames(1);
  // The target is far off to the right, so the bubble's right edge, 100 from its centre, stops at
  // the screen's edge, 540, at half height.
  EXPECT_LT(glm::distance(rect.LocalToScreen({100, 0}), Vec2(540, 480)), 0.1);
}

TEST_F(UiLayout, ARoutineRunsOnWhileItsCanvasIsSwitchedOff) {
  auto& image = AddBlock(root, {{0, 0}, {100, 100}}).Get<ImageGraphic>();
  const TaskHandle routine = image.StartRoutine(world.GetScheduler().Delay(1));
  canvas.SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(routine.IsRunning());
}

}  // namespace
}  // namespace smithereens
