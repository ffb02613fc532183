/*
 * Drives widget components through simulated time and checks what a player would see: counted
 * clicks, scale, alpha, fill and position. A test builds its widget with Make, wires the
 * references it needs, moves time on with Seconds or Frames, and then reads the result. Expected
 * values therefore belong to exact moments after a start or a click. Listeners belong to the
 * fixture, which is an Owner, and count into clicks.
 */
#include <set>

#include "core/widgets/button_animations.h"
#include "core/widgets/buttons.h"
#include "core/widgets/cycling_animations.h"
#include "core/widgets/endless_animations.h"
#include "core/widgets/progress_bars.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "support/world_test.h"

namespace smithereens {

namespace {

class WidgetsTest : public WorldTest, public Owner {
 protected:
  // The last of the components, all on one new UI object.
  template <class... Components>
  auto& Make() {
    // Components are added in the order they are listed, so one that works on another is named
    // after it, as NoThanksButton is after TextGraphic.
    SceneObject& object = world.Instantiate([](SceneObject& root) {
      root.Add<RectTransform>();
      (root.Add<Components>(), ...);
    });
    // A comma fold yields its last operand, so Make<Button, EventButton> returns the EventButton.
    return (object.Get<Components>(), ...);
  }

  static float ScaleOf(const Component& component) { return component.Object().LocalScale().x; }

  int clicks = 0;
};

TEST_F(WidgetsTest, ClearingAManagedButtonLeavesTheUiButtonsOwnListeners) {
  auto& managed = Make<CustomButton, BaseManagedButton>();
  // Two clicks in a round count once, so the total equals the round. Had ClearListeners also
  // removed what the managed button hears its UI button through, the count would stay at 1 from
  // the second round on.
  for (int showing = 1; showing <= 3; ++showing) {
    Listen(managed.OnClick, [this] { ++clicks; });
    managed.SetInteractable(true);
    managed.button->OnPointerClick({});
    managed.button->OnPointerClick({});
    EXPECT_EQ(clicks, showing);
    managed.ClearListeners();
  }
}

TEST_F(WidgetsTest, NoThanksTakesOneClickAndOnlyOnceItHasFadedIn) {
  auto& button = Make<TextGraphic, NoThanksButton>();
  Listen(button.OnClick, [this] { ++clicks; });
  button.Hide();
  button.Show(1);
  // A click 1.2 s after Show(1) is ignored, and one 1.4 s after it counts.
  Seconds(1.2f);
  button.OnPointerClick({});
  EXPECT_EQ(clicks, 0);

  Seconds(0.2f);
  button.OnPointerClick({});
  button.OnPointerClick({});
  EXPECT_EQ(clicks, 1);

  // A hide right after a show has to win: a fade-in still running would leave the label visible a
  // second later.
  button.Show(0);
  button.Hide();
  Seconds(1);
  EXPECT_FALSE(button.IsShowed());
  EXPECT_EQ(button.label->Alpha(), 0);
}

TEST_F(WidgetsTest, ProgressIsComparedBeforeItIsClamped) {
  auto& bar = Make<ImageGraphic, FillProgressBar>();
  bar.fillImage = bar.Object().Get<ImageGraphic>();
  bar.SetProgress(1);
  // Changed behind the bar's back, to reveal whether SetProgress writes. The repeated 1 equals the
  // last progress and leaves 0.5 alone; 1.5 differs from 1, so it is written, clamped to 1.
  // Clamping first would turn 1.5 into 1 and skip the write.
  bar.fillImage->fillAmount = 0.5f;
  bar.SetProgress(1);
  EXPECT_EQ(bar.fillImage->fillAmount, 0.5f);
  bar.SetProgress(1.5f);
  EXPECT_EQ(bar.fillImage->fillAmount, 1);

  auto& plain = Make<ImageGraphic, BaseBar>();
  plain.fillImage = plain.Object().Get<ImageGraphic>();
  plain.SetProgress(-2);
  EXPECT_EQ(plain.fillImage->fillAmount, 0);
  plain.SetProgress(0.25f);
  EXPECT_EQ(plain.fillImage->fillAmount, 0.25f);
}

TEST_F(WidgetsTest, AnEventButtonPassesOnEachClickFromItsStart) {
  auto& button = Make<Button, EventButton>();
  Listen(button.OnPress, [this] { ++clicks; });
  button.button->OnClick();
  EXPECT_EQ(clicks, 0);
  // The first frame starts the component, and only then does it listen to its Button.
  Frames(1);
  button.button->OnClick();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ASecondClickRestartsThePunch) {
  auto& punch = Make<ClickAnimationComponent>();
  punch.OnPointerClick({});
  Seconds(0.2f);
  EXPECT_NEAR(ScaleOf(punch), 1.1f, 0.01f);
  punch.OnPointerClick({});
  Seconds(0.1f);
  EXPECT_NEAR(ScaleOf(punch), 0.9f, 0.01f);
  Seconds(1);
  EXPECT_EQ(ScaleOf(punch), 1);
}

TEST_F(WidgetsTest, CyclesRepeat) {
  const auto& scale = Make<CyclingScaleComponent>();
  const auto& fade = Make<ImageGraphic, CyclingFadeImageComponent>();
  // Each pass lasts 0.9 s, so the marks fall at 0.35 and 0.8 s, then 1.25 and 1.7 s, then 2.15 and
  // 2.6 s.
  for (int cycle = 0; cycle < 3; ++cycle) {
    Seconds(0.35f);
    EXPECT_EQ(ScaleOf(scale), 1.2f);
    EXPECT_EQ(fade.image->Alpha(), 0);
    Seconds(0.45f);
    EXPECT_EQ(ScaleOf(scale), 1);
    EXPECT_EQ(fade.image->Alpha(), 1);
    Seconds(0.1f);
  }
}

TEST_F(WidgetsTest, ABounceRunsOnceAtATimeAndCanBeStoppedAtRest) {
  auto& bounce = Make<EndlessBounce>();
  bounce.target = bounce.Object();
  Seconds(1);
  // The bounce is already running, so this must not restart it: the peak still comes 1 + 1.15 =
  // 2.15 s after the beginning, the same time as after the Run from rest below.
  bounce.Run();
  Seconds(1.15f);
  EXPECT_GT(ScaleOf(bounce), 1.2f);

  bounce.Stop(true);
  Seconds(2.3f);
  EXPECT_EQ(ScaleOf(bounce), 1);

  bounce.Run();
  Seconds(2.15f);
  EXPECT_GT(ScaleOf(bounce), 1.2f);
}

TEST_F(WidgetsTest, AStoppedTapRestsAtItsFinishHeightAndCanStartAgain) {
  auto& tap = Make<TapAnimation>();
  // The second run begins from the stopped state, which shows that a stop leaves nothing behind to
  // block a new start.
  for (int run = 0; run < 2; ++run) {
    tap.StartAnimation();
    Seconds(0.9f);
    EXPECT_NEAR(tap.target->LocalPosition().y, tap.downHeight, 0.1f);
    tap.StopAnimation();
    Seconds(0.8f);
    EXPECT_EQ(tap.target->LocalPosition().y, tap.finishHeight);
  }
}

TEST_F(WidgetsTest, EachAttentionLoopPassesItsMarksInEveryCycle) {
  SceneObject& low = world.CreateObject("Low");
  SceneObject& high = world.CreateObject("High");
  high.SetPosition({0, 40, 0});

  auto& pulse = Make<BounceButton>();
  auto& blink = Make<TextGraphic, CyclingFadeTextComponent>();
  auto& bob = Make<EndlessTopDown>();
  bob.target = bob.Object();
  bob.topPosition = high;
  bob.downPosition = low;
  bob.stepDuration = 0.5f;
  auto& sparkle = Make<ParticleSystem, PlayStopVfxCycling>();
  sparkle.delayBeforeStart = sparkle.delayBetween = sparkle.delayAfter = 0.5f;
  auto& sweep = Make<CyclingLocalMoveAnimation>();
  sweep.target = sweep.Object();
  sweep.startPoint = high;
  sweep.endPoint = low;

  // One animated value, read as a float, with the two extremes it has to reach.
  struct Loop {
    const char* name;
    std::function<float()> read;
    float least, most;
  };
  const Loop loops[] = {
      {"pulse", [&] { return ScaleOf(pulse); }, 0.9f, 1.1f},
      {"blink", [&] { return blink.text->Alpha(); }, 0, 1},
      {"bob", [&] { return bob.target->Position().y; }, 0, 40},
      {"sparkle", [&] { return sparkle.vfx->IsPlaying() ? 1.f : 0.f; }, 0, 1},
      {"sweep", [&] { return sweep.target->Position().y; }, 0, 40},
  };
  Seconds(5);  // Past every first cycle.
  for (const Loop& loop : loops) {
    std::set<float> seen;
    // 200 frames are about 3.3 s, which has to cover a whole cycle of the loop being read.
    for (int frame = 0; frame < 200; ++frame) {
      Frames(1);
      seen.insert(loop.read());
    }
    // A twentieth of the span, since a frame may fall just beside an extreme: 2 units for a span
    // of 40, 0.01 for the pulse.
    const float slack = (loop.most - loop.least) / 20;
    EXPECT_NEAR(*seen.begin(), loop.least, slack) << loop.name;
    EXPECT_NEAR(*seen.rbegin(), loop.most, slack) << loop.name;
  }
}

TEST_F(WidgetsTest, ALoopOfNoLengthLetsTheFrameEnd) {
  auto& bob = Make<EndlessTopDown>();
  // The target is its own top and stepDuration keeps its default. Frames has to return at all, so
  // a cycle that takes no time must still leave the rest to a later frame.
  bob.target = bob.topPosition = bob.Object();
  bob.downPosition = world.CreateObject("Low");
  bob.downPosition->SetPosition({0, -7, 0});
  Frames(3);
  EXPECT_EQ(bob.target->Position().y, -7);
}

TEST_F(WidgetsTest, ABarFollowsItsMediatorUntilItIsDisposed) {
  auto& bar = Make<ImageGraphic, ProgressBar>();
  bar.fill = bar.Object().Get<ImageGraphic>();
  ILevelProgressMediator mediator;
  bar.Initialize(mediator);
  EXPECT_EQ(bar.fill->fillAmount, 0);
  mediator.OnUpdateProgress(0.25f);
  // Later progress no longer arrives, so the fill keeps 0.25 and not the 1 sent next.
  bar.Dispose();
  mediator.OnUpdateProgress(1);
  EXPECT_EQ(bar.fill->fillAmount, 0.25f);
}

}  // namespace

}  // namespace smithereens
