/*
 * Builds small windows from the UI kit and checks them as a player meets them: where buttons land
 * on screens of several shapes, how far from a small button a press still counts, and when a list
 * shows its indicator.
 */
#include "content/ui/kit.h"

#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_probe.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

using UiKit = WorldTest;

TEST_F(UiKit, ADesignKeepsToItsAnchorsAndStaysWithinReachOnEveryScreen) {
  SceneObject& window = world.Instantiate([](SceneObject& root) {
    const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
    AddBackdrop(screen);
    AddAdButton(AddGroup(screen, "Group"), "Main", kMainButtonBox, "SPIN");
    AddCloseButton(AddSafeArea(screen));
    AddRays(screen, {540, 930});
  });

  struct Case {
    IVec2 screen;
    Vec2 closeCenter;
    Vec2 mainCenter;
  };
  // The close button keeps its distance from the top right corner: 53 by 59 pixels at a width of
  // 540, twice that at 1080. The main button keeps to the middle of the design: a 540-wide screen
  // that grows from 960 to 1170 lifts it by half of the 210, from 133 to 238.
  for (const Case& c :
       {Case{{540, 960}, {487, 901}, {270, 133}}, Case{{1080, 2340}, {974, 2222}, {540, 476}},
        Case{{720, 960}, {667, 901}, {360, 133}}, Case{{540, 1170}, {487, 1111}, {270, 238}}}) {
    world.SetScreenSize(c.screen);
    Frames(1);
    EXPECT_THAT(ScreenCenter(*window.FindChild("CloseButton")), IsNear(c.closeCenter));
    EXPECT_THAT(ScreenCenter(*window.FindChild("Main")), IsNear(c.mainCenter));
    EXPECT_EQ(FindClickableButtons(world).size(), 2u);
  }
}

TEST_F(UiKit, ASmallButtonIsAsEasyToHitAsALargeOne) {
  SceneObject& window = world.Instantiate([](SceneObject& root) {
    AddButton(SetUpCanvas(root, CanvasOrder::Hud), "Small", UiBox::Around({540, 960}, 40, 40),
              Skins::Badge(Palette::kAlert));
  });
  // 40 design units are 20 pixels here, so the button itself ends 10 pixels from its centre. A
  // press 32 pixels away on both axes still reaches it, and one at 34 does not.
  EXPECT_EQ(FindClickReceiver(world, {270 + 32, 480 - 32}), window.FindChild("Small"));
  EXPECT_EQ(FindClickReceiver(world, {270 + 34, 480}), nullptr);
}

TEST_F(UiKit, AListShowsWhereItStandsOnlyWhileSomeOfItIsOutOfView) {
  SceneObject& window = world.Instantiate([](SceneObject& root) {
    const UiNode screen = SetUpCanvas(root, CanvasOrder::Window);
    const ScrollList list =
        AddScrollList(screen, "List", {40, 200, 1000, 1200}, UiAxis::Vertical, 900);
    AddScrollIndicator(list, {1030, 200, 10, 1200, Anchor::RightEdge}, *list);
  });
  const SceneObject& indicator = *window.FindChild("ScrollIndicator");
  auto& content = window.FindChild("Content")->Get<RectTransform>();
  Frames(2);
  EXPECT_FALSE(indicator.IsActiveSelf());

  // The content of 900 fitted into the view of 1200, and 2000 does not.
  content.SetSizeDelta({content.SizeDelta().x, 2000});
  Frames(2);
  EXPECT_TRUE(indicator.IsActiveSelf());
}

}  // namespace
}  // namespace smithereens
