/*
 * Drives the crop framing with plain numbers, with no window or image file involved. One test
 * applies long random runs of gestures and checks the same rules before each of them. The other
 * makes one exact drag and follows the selection through settling. Both start from the same view,
 * 1000 wide and 1200 high with its centre at the origin.
 */
#include "screens/cropping/crop_framing.h"

#include "engine/base/random.h"

namespace smithereens {
namespace {

constexpr Rect kView{{-500, -600}, {500, 600}};

bool IsWithin(const Rect& inner, const Rect& outer) {
  // Gives a tenth of a unit on each side, so that float rounding after hundreds of gestures does
  // not count as leaving the bounds.
  const Rect loose{outer.min - 0.1f, outer.max + 0.1f};
  return loose.Contains(inner.min) && loose.Contains(inner.max);
}

TEST(CropFramingTest, NoGestureTakesTheSelectionOffThePictureOrOutOfShape) {
  RandomSource random(5);
  for (const Vec2& size : {Vec2(3000, 4000), Vec2(2048, 3), Vec2(1, 900), Vec2(1)}) {
    CropFraming framing(kView, size, {});
    for (int step = 0; step < 500; ++step) {
      // The checks come before the gesture, so the untouched starting frame is tested for each
      // picture size as well.
      const Rect selection = framing.Selection();
      ASSERT_TRUE(IsWithin(selection, kView) && IsWithin(selection, framing.Picture())) << step;
      ASSERT_NEAR(selection.Size().x / selection.Size().y, 0.75f, 1e-3f);
      ASSERT_GT(selection.Size().y, 239);

      const Vec2 way = Vec2(random.OnUnitSphere()) * 700.f;
      const int gesture = random.Range(0, 5);
      if (gesture == 0) framing.MoveSelection(way);
      if (gesture == 1) framing.DragCorner(glm::sign(Vec2(random.OnUnitSphere())), way);
      if (gesture == 2) framing.Pan(way);
      if (gesture == 3) framing.Zoom(random.Range(0.2f, 3.f), way);
      if (gesture == 4) framing = framing.Towards(framing.Settled(), random.Value());
    }
  }
}

TEST(CropFramingTest, ASmallSelectionSettlesToItsUsualSizeOnTheSamePartOfThePicture) {
  CropFraming framing(kView, {1000, 1200}, {});
  framing.DragCorner({1, -1}, {-270, 360});
  EXPECT_EQ(framing.Selection(), (Rect{{-270, 0}, {0, 360}}));

  const CropFraming settled = framing.Settled();
  EXPECT_EQ(settled.Selection(), (Rect{{-270, -360}, {270, 360}}));
  // The share is counted from the top of the picture: x runs from (-270 + 500) / 1000 = 0.23 to
  // 0.5, and y from (600 - 360) / 1200 = 0.2 to 0.5. Settling doubles the selection from 270 by
  // 360 to 540 by 720 but must leave this share as it was.
  EXPECT_EQ(settled.SelectedShare(), (Rect{{0.23f, 0.2f}, {0.5f, 0.5f}}));
}

}  // namespace
}  // namespace smithereens
