/*
 * Steps a world's clock by hand and reads one object's position and scale between steps to check
 * tweens and sequences. Callbacks made by Note append to a shared list, so one comparison settles
 * both which of them ran and in what order. Tasks from Finished are taken before time moves and
 * polled afterwards.
 */
#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

class TweenTest : public WorldTest {
 protected:
  std::function<void()> Note(int step) {
    return [this, step] { notes.push_back(step); };
  }

  // Linear, so distance is proportional to time and the positions expected below can be worked out
  // by hand.
  Tween SlideTo(float x, float duration) {
    return LocalMoveTo(object, Axis::X, x, duration).SetEase(Ease::Linear);
  }

  float X() const { return object.LocalPosition().x; }

  SceneObject& object = world.CreateObject("Target");
  std::vector<int> notes;
};

TEST_F(TweenTest, EasesOutByDefaultLandsExactlyAndKeepsOnlyTheLastCallback) {
  const Tween tween = MoveTo(object, {0.7f, 0, 0}, 1).OnComplete(Note(1)).OnComplete(Note(2));
  const Task<> finished = tween.Finished();
  Seconds(0.5f);
  // At half time a quadratic ease-out has covered 1 - (1 - 0.5)^2 = 0.75 of the way.
  EXPECT_NEAR(X(), 0.7f * 0.75f, 1e-4f);
  EXPECT_FALSE(finished.IsDone());
  Seconds(0.5f);
  EXPECT_EQ(X(), 0.7f);
  EXPECT_TRUE(finished.IsDone());
  EXPECT_FALSE(tween.IsActive());
  EXPECT_THAT(notes, ElementsAre(2));
}

TEST_F(TweenTest, TheLaterWriterWins) {
  SlideTo(1, 1);
  SlideTo(-1, 1);
  Seconds(1);
  EXPECT_EQ(X(), -1);
}

TEST_F(TweenTest, AStepReadsItsStartWhenItBeginsAndJoinedStepsRunTogether) {
  Sequence(world, object)
      .Wait(1)
      .Append(SlideTo(4, 1))
      .Join(ScaleTo(object, 3, 0.5f))
      .Call(Note(1));
  Seconds(0.5f);
  object.SetPosition({2, 0, 0});
  Seconds(1);
  // The slide began at 1 s, when x was already 2, so half way to 4 is 3. A start read while the
  // sequence was being built would give 2.
  EXPECT_NEAR(X(), 3, 1e-3f);
  EXPECT_EQ(object.LocalScale(), Vec3(3));
  EXPECT_THAT(notes, ElementsAre());
  Seconds(0.5f);
  EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(TweenTest, ALongFrameFiresEverySkippedCallbackInOrder) {
  const Sequence inner = Sequence(world, object).Wait(0.01f).Call(Note(2));
  Sequence(world, object).Call(Note(1)).Append(inner).Call(Note(3)).SetLoops(2).OnComplete(Note(4));
  world.Step(0.1f);
  // One pass lasts 0.01 s, so a single step of 0.1 s spans both loops and their end.
  EXPECT_THAT(notes, ElementsAre(1, 2, 3, 1, 2, 3, 4));
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
  for (const auto& [type, expected] : {std::pair(LoopType::Restart, 1.f), {LoopType::Yoyo, 5.f}}) {
    object.SetPosition({});
    const Tween loop = Sequence(world, object)
                           .Append(SlideTo(2, 1))
                           .Append(SlideTo(8, 1))
                           .SetLoops(kEndless, type);
    // A pass lasts 2 s, which leaves 0.5 s of the second. Restart is then half way from 0 to 2, at
    // 1; Yoyo is half way back from 8 to 2, at 5.
    Seconds(2.5f);
    EXPECT_NEAR(X(), expected, 1e-3f);
    // Otherwise the endless loop would go on writing x during the next case.
    loop.Kill();
  }
}

TEST_F(TweenTest, AnEndlessLoopOfNoLengthDoesNotHangAndCanBeCompleted) {
  const Tween loop = Sequence(world, object).Append(SlideTo(1, 0)).Call(Note(1)).SetLoops(kEndless);
  Frames(3);
  // One pass a frame, although any number would fit into no time.
  EXPECT_EQ(notes.size(), 3u);
  EXPECT_TRUE(loop.IsActive());
  loop.Complete();
  loop.Kill();
  EXPECT_FALSE(loop.IsActive());
  EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, EndsWithAnOwnerWhileASequenceSkipsAStepWhoseTargetHasGone) {
  SceneObject& other = world.CreateObject("Other");
  const Task<> finished = SlideTo(1, 1).Link(other).OnComplete(Note(1)).Finished();
  Sequence(world, object).Append(MoveTo(other, kUp, 1)).Call(Note(2));
  other.Destroy();
  Seconds(1);
  EXPECT_LT(X(), 0.1f);
  // Ending through the link finishes the task but does not call OnComplete, hence no 1 in the
  // notes.
  EXPECT_TRUE(finished.IsDone());
  EXPECT_THAT(notes, ElementsAre(2));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequenceOrOneAroundIt) {
  const Sequence sequence(world, object);
  sequence.Call([sequence] { sequence.Kill(); }).Call(Note(1)).OnComplete(Note(2));
  const Sequence outer(world, object);
  outer.Append(Sequence(world, object).Call([outer] { outer.Kill(); }).Call(Note(3)));
  Frames(2);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, AStepOfASequenceCanBeAwaited) {
  const Tween first = SlideTo(1, 0.1f), second = SlideTo(2, 1);
  const Task<> firstDone = first.Finished(), secondDone = second.Finished();
  const Sequence sequence = Sequence(world, object).Append(first).Append(second);
  Seconds(0.2f);
  EXPECT_TRUE(firstDone.IsDone());
  EXPECT_FALSE(secondDone.IsDone());
  sequence.Kill();
  EXPECT_TRUE(secondDone.IsDone());
}

TEST_F(TweenTest, OneInPhysicsStepsIgnoresFrames) {
  SlideTo(1, 1).InPhysicsSteps();
  world.Step(0.019f);
  EXPECT_EQ(X(), 0);
  world.Step(0.002f);
  // The slide covers one unit a second, so x equals the time it was given: one fixed step, not the
  // 0.021 s of frames.
  EXPECT_NEAR(X(), kFixedStep, 1e-5f);
}

TEST_F(TweenTest, PunchesAndShakesGoOutAndComeBack) {
  PunchScale(object, Vec3(0.35f), 0.2f, 1, 1);
  ShakePosition(object, 0.25f, 3, 10, 90);
  Seconds(0.1f);
  EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1.35f)));
  EXPECT_GT(glm::length(object.Position()), 0.1f);
  // Brings the total to 0.25 s, past the punch and exactly to the end of the shake; both must
  // restore the values without a remainder.
  Seconds(0.15f);
  EXPECT_EQ(object.LocalScale(), Vec3(1));
  EXPECT_EQ(object.Position(), Vec3());
}

}  // namespace
}  // namespace smithereens
