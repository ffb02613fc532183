/*
 * Plays timed finger presses against the running game and compares the order of the tap, hold and
 * end events with what is expected. Note turns each event into a word in one shared trace, so a
 * missing, extra or misplaced event fails the comparison.
 */
#include "core/session/signals.h"
#include "engine/inject/signal_bus.h"
#include "support/game_test.h"
#include "weapons/input/finger_input.h"
#include "weapons/input/gestures.h"

namespace smithereens {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

constexpr Vec2 kWall{0.5f, 0.2f};  // Neither the puppet nor a button.

class InputTest : public GameTest, public Owner {
 protected:
  void SetUp() override {
    game.Launch();
    game.Run("start");
    Note(game.Get<IInputTapService>().OnTap, "tap");
    Note(game.Get<IInputHoldService>().OnStartHold, "hold");
    Note(game.Get<IInputHoldService>().OnEndHold, "end");
  }

  void Note(Event<Vec2>& event, const char* name) {
    Listen(event, [this, name](Vec2) { trace.emplace_back(name); });
  }

  Trace trace;
};

TEST_F(InputTest, APressIsATapAHoldOrNeitherByItsLengthAndMovement) {
  const struct {
    int frames;
    float movement;
    Trace expected;
  } cases[] = {{2, 0.1f, {"tap"}},         {6, 0, {"tap"}}, {7, 0, {}},
               {7, 0.1f, {"hold", "end"}}, {8, 0, {}},      {9, 0, {"hold", "end"}},
               {60, 0.1f, {"hold", "end"}}};
  for (const auto& [frames, movement, expected] : cases) {
    game.Press(kWall);
    game.MoveTo(kWall + Vec2(movement, 0));
    // The press and the move take up the other two frames, so a case needs at least two. Six still
    // frames make a tap, seven make nothing and nine a hold.
    game.Step(frames - 2);
    game.Release();
    // Emptying the trace here keeps one case's events out of the next.
    EXPECT_EQ(std::exchange(trace, {}), expected) << frames << " frames, moved " << movement;
  }
}

TEST_F(InputTest, SwitchingOffOrLosingFocusEndsAHoldOnce) {
  auto& input = game.Get<IInputService>();
  game.Press(kWall);
  game.Wait(0.5);
  input.Enable(false);
  EXPECT_THAT(trace, ElementsAre("hold", "end"));
  game.Release();
  // Neither the release nor this tap may add a word while input is off; the four-entry check below
  // would catch it.
  game.Tap(kWall);

  input.Enable(true);
  game.Press(kWall);
  game.Wait(0.5);
  game.SetFocus(false);
  EXPECT_THAT(trace, ElementsAre("hold", "end", "hold", "end"));
  EXPECT_FALSE(input.IsFingerDown());
}

TEST_F(InputTest, AButtonIsUiAndTheInputSurfaceIsNotForEitherService) {
  constexpr Vec2 kSettingsButton{0.1f, 0.06f};
  InputService polling(game.GetWorld());
  // Declared after polling so that it is destroyed first and cannot tick a dead service.
  const Subscription ticks = game.GetWorld().On(Phase::Tick).Subscribe([&] { polling.Tick(); });
  Note(polling.OnFingerDown, "polled");

  game.Press(kWall);
  EXPECT_FALSE(game.Get<IInputService>().IsOverUi());
  EXPECT_TRUE(polling.IsFingerDown());
  game.Release();
  game.Press(kSettingsButton);
  EXPECT_TRUE(game.Get<IInputService>().IsOverUi());
  EXPECT_FALSE(polling.IsFingerDown());
  game.Release();
  EXPECT_THAT(trace, ElementsAre("polled", "tap"));
}

TEST_F(InputTest, TheHintWaitsOutAPressWhileItsCountdownRunsOn) {
  game.Wait(1);
  int shown = 0;
  Listen(game.Get<SignalBus>().On<ShowInputTutorialSignal>(), [&](auto&) { ++shown; });
  game.Press(kWall);
  game.Wait(6);
  EXPECT_EQ(shown, 0);
  game.Release();
  // The hint came due during the press, so it appears on release without a further wait.
  EXPECT_EQ(shown, 1);
  game.Wait(5.1);
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace smithereens
