/*
 * Watches which input hint is on the screen as weapons change, the player presses or stays idle,
 * and a first death hands the screen to the draw button. Hints are asked for by signal and read
 * back from their canvases. Waits are set just short of and just past five seconds, so both sides
 * of each delay are tested.
 */
#include "core/session/signals.h"
#include "engine/ui/layout/canvas.h"
#include "screens/drawing/draw_window.h"
#include "screens/tutorials/input_tutorial.h"
#include "support/puppet_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum InputTutorialId;

class HintsTest : public PuppetTest {
 protected:
  std::vector<InputTutorialId> Shown() {
    std::vector<InputTutorialId> ids;
    for (const auto& hint : game.GetWorld().FindAll<BaseInputTutorial>()) {
      // Every hint stays in the scene and only its canvas is switched, so finding the object does
      // not mean that it shows.
      if (hint->canvas->IsEnabled()) ids.push_back(hint->id);
    }
    return ids;
  }

  void Ask(InputTutorialId id) { game.Get<SignalBus>().Fire(ShowInputTutorialSignal{id}); }
  bool DrawButtonBeckons() { return game.Find<DrawWindowOpenButton>()->IsTutorialActive(); }

  void FinishAFight() {
    BreakDownTo(0);
    game.Run("resume");
  }
};

TEST_F(HintsTest, OneHintShowsAtATimeUntilThePlayerPresses) {
  EXPECT_THAT(Shown(), ElementsAre(Tap));
  // Draw is asked for twice in a row, since a repeated request must neither hide the hint nor add
  // another.
  for (const InputTutorialId id : {Hold, Draw, Draw, HoldAndSwipe}) {
    Ask(id);
    EXPECT_THAT(Shown(), ElementsAre(id));
  }
  game.Run("tap 0.5 0.2");
  EXPECT_THAT(Shown(), IsEmpty());
  game.Wait(5.1);
  EXPECT_THAT(Shown(), ElementsAre(Tap));
}

TEST_F(HintsTest, EachKindOfWeaponShowsItsOwnHintAtOnceAndAgainAfterFiveIdleSeconds) {
  const std::pair<const char*, InputTutorialId> kHints[] = {
      {"Knife", Tap}, {"AK", Hold}, {"Sword", HoldAndSwipe}, {"Omnicator", Draw}, {"Tap", Tap}};
  for (const auto& [weapon, hint] : kHints) {
    SCOPED_TRACE(weapon);
    game.Run(fmt::format("use weapon {}", weapon));
    EXPECT_THAT(Shown(), ElementsAre(hint));
    // At 4.8 seconds after the press nothing may show yet. The further 0.4 makes 5.2, past the
    // five idle seconds.
    game.Run("tap 0.5 0.2\nwait 4.8");
    EXPECT_THAT(Shown(), IsEmpty());
    game.Wait(0.4);
    EXPECT_THAT(Shown(), ElementsAre(hint));
  }
}

TEST_F(HintsTest, AfterTheFirstDeathTheDrawButtonHasTheScreenForFiveSecondsOnce) {
  EXPECT_FALSE(DrawButtonBeckons());
  FinishAFight();
  game.Wait(4.6);
  // A request made while the button beckons is refused, not put off: the hint appears later only
  // because it is asked for again.
  Ask(Hold);
  EXPECT_TRUE(DrawButtonBeckons());
  EXPECT_THAT(Shown(), IsEmpty());

  game.Wait(0.5);
  Ask(Hold);
  EXPECT_FALSE(DrawButtonBeckons());
  EXPECT_THAT(Shown(), ElementsAre(Hold));

  game.Run("click Draw\nresume");
  EXPECT_FALSE(DrawButtonBeckons());
}

TEST_F(HintsTest, APanelOfHintsShowsAndHidesAtOnceOrOverTime) {
  // Builds a panel by itself, with the group it fades on the same object, so no other hint logic
  // can touch its alpha.
  const SceneObject& object = game.GetWorld().Instantiate([](SceneObject& root) {
    root.Add<TutorialMainPanel>().canvasGroup = root.Add<CanvasGroup>();
  });
  auto& panel = object.Get<TutorialMainPanel>();
  const CanvasGroup& group = *panel.canvasGroup;

  panel.Hide();
  EXPECT_EQ(group.alpha, 0);
  panel.Show(0.5f);
  game.Wait(0.25);
  // Halfway through the half second the panel must be partly visible, which tells a fade from a
  // jump at either end.
  EXPECT_GT(group.alpha, 0);
  EXPECT_LT(group.alpha, 1);
  game.Wait(0.3);
  EXPECT_EQ(group.alpha, 1);

  panel.Hide(0.5f);
  game.Wait(0.55);
  EXPECT_EQ(group.alpha, 0);
  panel.Show();
  EXPECT_EQ(group.alpha, 1);
}

}  // namespace
}  // namespace smithereens
