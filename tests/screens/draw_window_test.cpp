/*
 * Plays the drawing window through scripted drags and clicks, from the first stroke to the weapon
 * made of it. The fixture leaves the window open, and the tests then read the stroke back from its
 * line renderer. The later tests follow a stroke through an advertisement, closed early or watched
 * long enough, and compare the points handed to the weapon with those drawn.
 */
#include "screens/drawing/draw_window.h"

#include "support/puppet_test.h"
#include "weapons/drawn/draw_data_provider.h"

namespace smithereens {
namespace {

class DrawWindowTest : public PuppetTest {
 protected:
  void SetUp() override {
    PuppetTest::SetUp();
    game.Run("click Draw\nwait 0.5");
  }

  DrawWindow& Window() { return *game.Find<DrawWindow>(); }
  // Wraps the window's current line renderer anew at each call, so the result reflects the stroke
  // as it is now.
  LineDrawer Stroke() { return LineDrawer(*Window().lineRenderer); }
  bool CanGo() { return Window().goButton->IsInteractable(); }
};

TEST_F(DrawWindowTest, GoNeedsALongEnoughStrokeAndEachDragOrVisitStartsAfresh) {
  game.Run("drag 0.3 0.5 0.65 0.5 0.5");
  EXPECT_TRUE(CanGo());
  // The first drag spans 0.35 of the screen width and is enough, this one 0.25 and is not. The
  // button going dead also shows that the second drag was not added to the first.
  game.Run("drag 0.3 0.5 0.55 0.5 0.5");
  EXPECT_FALSE(CanGo());

  game.Run("drag 0.3 0.5 0.65 0.5 0.5\nresume\nclick DrawItem\nwait 0.5");
  EXPECT_FALSE(CanGo());
  EXPECT_EQ(Stroke().PointsCount(), 0);
}

TEST_F(DrawWindowTest, AStrokeStaysOnThePaperAndEndsOneStepPastItsLimit) {
  game.Press({0.5f, 0.5f});
  // Sweeps from one screen edge to the other, beyond the paper, so the points are held at about
  // 414 on either side. Four points make three legs of about 828, some 2484 in all. That reaches
  // the limit, and the remaining moves add nothing.
  for (int step = 0; step < 8; ++step) game.MoveTo({step % 2, 0.5f});
  game.Release();

  const std::vector<Vec3> points = Stroke().GetCoordinates();
  ASSERT_EQ(points.size(), 4u);
  EXPECT_GE(Stroke().Lenght(), Window().maxLength);
  for (const Vec3& point : points) {
    EXPECT_NEAR(std::abs(point.x), 414, 1);
    EXPECT_NEAR(point.y, 0, 1);
  }
}

TEST_F(DrawWindowTest, OnlyAnEarnedRewardTurnsTheStrokeIntoTheWeapon) {
  game.Run("drag 0.3 0.6 0.7 0.3 0.5");
  const std::vector<Vec3> drawn = Stroke().GetCoordinates();
  // Closing the advertisement after one second earns nothing, so the window and the old weapon
  // stay. The second attempt waits 3.5 seconds and must still deliver the stroke copied before the
  // first.
  game.Run("click Go\nwait 1\nclick CloseAd\nwait 1");
  game.Run("expect window == DrawWindow\nexpect weapon == Tap");

  game.Run("click Go\nwait 3.5\nclick CloseAd\nwait 0.5");
  game.Run("expect input == true\nexpect weapon == DrawWeapon");
  EXPECT_EQ(game.Get<IDrawDataGetter>().DrawCoordinates(), drawn);
}

TEST_F(DrawWindowTest, NothingClickedWhileTheAdvertisementIsPendingLosesTheStroke) {
  game.Run("drag 0.3 0.6 0.7 0.3 0.5\nclick Go");
  const std::vector<Vec3> drawn = Stroke().GetCoordinates();
  // Calls the handlers directly while the advertisement is pending. Neither a second Go nor a
  // Close may discard the stroke or the reward to come.
  Window().goButton->OnClick();
  Window().closeButton->OnClick();
  game.Run("wait 3.5\nclick CloseAd\nwait 0.5\nexpect input == true");
  EXPECT_EQ(game.Get<IDrawDataGetter>().DrawCoordinates(), drawn);
}

}  // namespace
}  // namespace smithereens
