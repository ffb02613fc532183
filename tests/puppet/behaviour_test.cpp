/*
 * Plays the puppet's behaviour in a running game: its command lists, road, animations, speech,
 * attacks and face, and what grabs and taps do to it. The tests act through input, health and
 * services, move time on by hand, and then read the outcome from things like animation state,
 * camera or bubble. Left to itself the puppet goes on touring and attacking, so tests of single
 * commands call TakeOver first, while tests of attacks wait for the puppet to begin one.
 */
#include <set>

#include "core/helpers/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/virtual_camera.h"
#include "engine/ui/layout/canvas.h"
#include "progression/characters/character_manager.h"
#include "progression/levels/level_info_provider.h"
#include "puppet/behaviours/counter_attack.h"
#include "puppet/behaviours/movement.h"
#include "puppet/body/body_fragment.h"
#include "puppet/commands/command_execution.h"
#include "puppet/commands/road.h"
#include "puppet/face/face_emotions.h"
#include "puppet/face/speech.h"
#include "puppet/grabbing/hold_restriction.h"
#include "puppet/grabbing/puppet_hold.h"
#include "puppet/grabbing/puppet_tap_listener.h"
#include "screens/hud/hud_widgets.h"
#include "support/puppet_test.h"
#include "weapons/catalogue/weapon_services.h"
#include "weapons/catalogue/weapons_library.h"
#include "weapons/contacts/observers.h"
#include "weapons/effects/hit_listener.h"
#include "weapons/input/gestures.h"

namespace smithereens {
namespace {

using Command = PuppetCommandType;

class BehaviourTest : public PuppetTest {
 protected:
  AnimationState Animation() { return Puppet().Animator().State(); }
  // A stun shows as the virtual camera being switched off, so this reads the camera and not the
  // puppet.
  bool IsStunned() { return !game.Get<ICameraService>().Virtual().IsEnabled(); }
  float Flash() { return game.Find<DamageIndicator>()->viewGroup->alpha; }
  bool IsGrabbed() { return game.Find<PuppetHoldListener>()->IsHolding(); }
  SpeechBubble& Bubble() { return *game.Find<SpeechBubble>(Search::IncludeInactive); }

  // The object may be a root of its own or sit beneath another root, as when a hand holds it, so
  // both are searched.
  bool HasThrownObject() {
    return std::ranges::any_of(game.GetWorld().Roots(), [](const SceneObject* root) {
      return root->Name() == "Thrown" || root->FindChild("Thrown");
    });
  }

  // Leaves the puppet with nothing to do but what the test tells it.
  PuppetCommandExecution& TakeOver() {
    // The attack and the observer go off before the running list is cancelled, so neither can
    // start another afterwards.
    game.Find<AttackComponent>()->SetEnabled(false);
    game.Find<LogicPointInteraction>()->observer->SetEnabled(false);
    Puppet().CommandExecution().Cancel();
    return Puppet().CommandExecution();
  }

  void Grab(HumanBone bone) {
    game.Press(PlaceOf(PositionOf(bone)));
    game.Wait(0.2);
  }
};

TEST_F(BehaviourTest, LeftAloneItToursItsRoadWavesTalksAndThrows) {
  std::set<RoadPoint*> wavedAt;
  bool talked = false, stunned = false;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    game.Step();
    RoadPoint* stop = Puppet().Points().GetCurrent<RoadPoint>();
    // A wave counts only within 0.6 of the current stop, so waving on the way does not tick a stop
    // off.
    const bool isThere = glm::distance(stop->Position(), Puppet().RenderRoot().Position()) < 0.6f;
    if (isThere && Animation() == AnimationState::Waving) wavedAt.insert(stop);
    talked |= Bubble().IsActive();
    stunned |= IsStunned() && Flash() == 1;
    ASSERT_TRUE(IsStanding());
  }
  // The set keeps each stop once, so equal sizes mean that no stop was passed over, however many
  // rounds were made.
  EXPECT_EQ(wavedAt.size(), Puppet().Points().Providers().size());
  EXPECT_TRUE(talked);
  EXPECT_TRUE(stunned);
}

TEST_F(BehaviourTest, CancellingEndsAListBeforeItReturns) {
  PuppetCommandExecution& executor = TakeOver();
  const Task<> list = executor.Execute(
      {Command::PlayIdleAnimation, Command::MoveToNextPoint, Command::PlayRandomAnimation});
  // Long enough to get past the idle command and into the walk, so the cancel hits the second of
  // three.
  game.Wait(0.2);
  ASSERT_EQ(Animation(), AnimationState::Walk);
  executor.Cancel();
  // No frame runs between the cancel and these checks: the list must already be over when Cancel
  // returns. The long wait then shows that the third command never starts.
  EXPECT_TRUE(list.IsDone());
  EXPECT_FALSE(Puppet().MoveToTarget().IsMoving());
  game.Wait(5);
  EXPECT_EQ(Animation(), AnimationState::Idle);
}

TEST_F(BehaviourTest, AListStopsAtATypeWithoutACommandAndPassesAnEmptyRoad) {
  PuppetCommandExecution& executor = TakeOver();
  Puppet().Points().Initialize({});
  Puppet().Animator().SetState(AnimationState::Idle);
  EXPECT_TRUE(executor.Execute({Command::Attack, Command::PlayRandomAnimation}).IsDone());
  EXPECT_EQ(Animation(), AnimationState::Idle);
  // With no stops both moves finish at once instead of waiting, and the list goes on to its third
  // command.
  EXPECT_TRUE(executor
                  .Execute({Command::MoveToNextPoint, Command::MoveToClosestPoint,
                            Command::PlayRandomAnimation})
                  .IsDone());
  EXPECT_EQ(Animation(), AnimationState::Waving);
}

TEST_F(BehaviourTest, ARequestEndsQuietlyUnlessItUsesAPartThatHasGone) {
  PuppetCommandExecution& executor = TakeOver();
  const Task<> walk = executor.Execute(Command::MoveToNextPoint);
  executor.Cancel();
  EXPECT_TRUE(executor.Execute({Command::PlayIdleAnimation, Command::Attack}).IsDone());
  EXPECT_THAT(log.errors, testing::IsEmpty());

  Puppet().LookAt().Destroy();
  game.Step();
  // The request still finishes, so a caller that awaits it is not left hanging; the lost part is
  // told through the log.
  EXPECT_TRUE(executor.Execute(Command::LookAtTheCamera).IsDone());
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("missing LookAt")));
  log.errors.clear();
}

TEST_F(BehaviourTest, ItRunsToTheClosestStopOnlyWhenThatIsMuchDeeper) {
  PuppetCommandExecution& executor = TakeOver();
  const auto stopAt = [&](float z) -> Ref<PointProvider> {
    return game.GetWorld()
        .Instantiate([z](SceneObject& root) {
          root.SetLocalPosition({0, 0, z});
          root.Add<RoadPoint>();
          root.Add<PointProvider>();
        })
        .Get<PointProvider>();
  };
  const float here = std::abs(Puppet().RenderRoot().Position().z);
  // The gait changes somewhere between 2.4 and 2.6 of extra depth. Both cases put the stop at 20
  // first in the list and the near one second, so the next after the near one wraps round to 20.
  for (const auto& [depth, gait] :
       {std::pair{2.4f, AnimationState::Walk}, {2.6f, AnimationState::Run}}) {
    Puppet().Points().Initialize({stopAt(20), stopAt(here + depth)});
    const Task<> going = executor.Execute(Command::MoveToClosestPoint);
    EXPECT_EQ(Animation(), gait);
    EXPECT_EQ(Puppet().Points().GetNext<RoadPoint>()->Position().z, 20) << "the road is a loop";
  }
}

TEST_F(BehaviourTest, TheRoadRunsBackwardsAndAForcedStateIsSentAgain) {
  TakeOver();
  PointsManager& road = Puppet().Points();
  const auto& stops = road.Providers();
  ASSERT_GE(stops.size(), 3u);
  road.SetCurrentPoint(*stops.front());
  EXPECT_EQ(road.GetPrevious<RoadPoint>(), stops.back()->GetPoint<RoadPoint>());
  // Stepping back wraps too: with three stops, index 0 goes to 2 and then to 1, which is the size
  // minus 2.
  road.RefreshToPreviousPoint();
  road.RefreshToPreviousPoint();
  EXPECT_EQ(road.GetCurrent<RoadPoint>(), stops[stops.size() - 2]->GetPoint<RoadPoint>());

  PuppetAnimator& animator = Puppet().Animator();
  // Set before anyone listens, so that the plain repeat below is no change and sends nothing. The
  // forced repeat and the real change make the two entries.
  animator.SetState(AnimationState::Idle);
  std::vector<AnimationState> sent;
  const Subscription listening =
      animator.OnStateChange.Subscribe([&](AnimationState state) { sent.push_back(state); });
  animator.SetState(AnimationState::Idle);
  animator.SetState(AnimationState::Idle, true);
  animator.SetState(AnimationState::Scream);
  EXPECT_THAT(sent, testing::ElementsAre(AnimationState::Idle, AnimationState::Scream));
  EXPECT_EQ(animator.animator->GetInteger("state"), static_cast<int>(AnimationState::Scream));
}

TEST_F(BehaviourTest, ABubbleFadesAtOnceWhenToldAndStopsWhereItIs) {
  SpeechBubble& bubble = Bubble();
  bubble.Object().SetActive(true);
  bubble.Show();
  EXPECT_FALSE(bubble.IsBusy());
  game.Wait(0.3);
  EXPECT_EQ(bubble.group->alpha, 1);
  bubble.Hide();
  game.Wait(0.1);
  // Cut off in mid-fade: an alpha strictly between 0 and 1 that no longer moves shows that Kill
  // neither finishes nor rewinds the fade.
  bubble.Kill();
  const float stopped = bubble.group->alpha;
  game.Wait(0.3);
  EXPECT_EQ(bubble.group->alpha, stopped);
  EXPECT_GT(stopped, 0);
  EXPECT_LT(stopped, 1);
}

TEST_F(BehaviourTest, HitsKeepItFromAttacking) {
  const float cooldown = game.Find<AttackComponent>()->attackCooldown;
  for (int hit = 0; hit < 3; ++hit) {
    game.Get<IExtendedPuppetHitListener>().AddCount(1);
    // Each hit starts the cooldown afresh. Three waits, each 0.1 seconds short of the cooldown,
    // add up to more than one, and still nothing is thrown; only the last 0.2 seconds carry it
    // past.
    game.Wait(cooldown - 0.1);
    EXPECT_FALSE(HasThrownObject());
  }
  game.Wait(0.2);
  EXPECT_TRUE(HasThrownObject());
}

TEST_F(BehaviourTest, APuppetReplacedInMidAttackLeavesNothingOfIt) {
  for (const double into : {0.3, 1.2, 1.6}) {  // In the hand, in the air, shaking.
    game.WaitUntil([&] { return HasThrownObject(); }, 20, "an attack");
    game.Wait(into);
    ASSERT_TRUE(HasThrownObject() || IsStunned());
    game.Get<ICharacterManager>().Apply(CharacterId::Bunny);
    game.Wait(1);
    EXPECT_FALSE(HasThrownObject());
    EXPECT_FALSE(IsStunned());
    EXPECT_EQ(Flash(), 0);
  }
}

TEST_F(BehaviourTest, AThrowUnderWayLandsThoughThePuppetDies) {
  game.WaitUntil([&] { return HasThrownObject(); }, 20, "an attack");
  // The test above counts 0.3 seconds as still in the hand, so here the puppet dies before it lets
  // go.
  game.Wait(0.2);
  BreakDownTo(0);
  game.WaitUntil([&] { return IsStunned() && Flash() == 1; }, 3, "the throw to land");
  game.WaitUntil([&] { return !IsStunned(); }, 3, "the stun to pass");
  EXPECT_TRUE(Puppet().CommandExecution().IsEnabled());
  EXPECT_TRUE(Puppet().MoveToTarget().IsMoving()) << "sent back to its road";
}

TEST_F(BehaviourTest, AFallLeavesAWalkToRunOn) {
  const Task<> walk = TakeOver().Execute(Command::MoveToNextPoint);
  BreakDownTo(0);
  game.Wait(0.5);
  ASSERT_FALSE(IsStanding());
  EXPECT_FALSE(walk.IsDone());
}

TEST_F(BehaviourTest, AHeadlessOrDeadPuppetKeepsItsFaceAndItsWords) {
  const auto face = [&](ParameterId id) {
    return game.Find<MouthAnimator>()->animator->GetInteger(id);
  };
  // Losing the head does not cut the face off from damage: the hurt look still comes and still
  // wears off.
  Puppet().Body().DisconnectPart(HumanBone::Head);
  BreakDownTo(0.9f);
  EXPECT_EQ(face("is_damage"), 1);
  game.Wait(1.1);
  EXPECT_EQ(face("is_damage") + face("is_death"), 0);

  BreakDownTo(0);
  game.Get<IExtendedPuppetHitListener>().AddCount(1);
  game.WaitUntil([&] { return Bubble().IsActive(); }, 2, "a reaction");
  EXPECT_EQ(face("is_death"), 1);
}

TEST_F(BehaviourTest, AReactionKeepsTheBubbleUntilItHasFaded) {
  auto& hits = game.Get<IExtendedPuppetHitListener>();
  hits.AddCount(1);
  game.WaitUntil([&] { return Bubble().IsActive(); }, 1, "a reaction");
  int frames = 0;
  // The cap keeps the test from looping for ever if new hits did restart the bubble.
  for (; Bubble().IsActive() && frames < 600; ++frames) {
    hits.AddCount(1);
    game.Step();
  }
  EXPECT_LT(frames, 600) << "hits must not prolong it";
  EXPECT_FALSE(Bubble().IsBusy());
}

TEST_F(BehaviourTest, LiftedByAnyLimbItHangsWithinTheBorderThenWalksBack) {
  using enum HumanBone;
  const LevelBorder& border = game.Get<ILevelInfoProvider>().Info().Border();
  for (const HumanBone bone : {Head, Chest, LeftLowerArm, RightUpperLeg, LeftFoot}) {
    SCOPED_TRACE(static_cast<int>(bone));
    Ref<Rigidbody> held;
    // Declared after held, so it is dropped first and cannot write to a reference that has gone.
    const Subscription grabs =
        game.Find<PuppetHoldListener>()->OnStartHold.Subscribe([&](Rigidbody& it) { held = it; });
    // A hit restarts the attack cooldown, which keeps a throw from coming in between the grab and
    // the checks.
    game.Get<IExtendedPuppetHitListener>().AddCount(1);
    Grab(bone);
    ASSERT_TRUE(held);
    // Lifted first: back at a stop to the side, an arm may already reach beyond the border.
    game.MoveTo({0.5f, 0.2f});
    game.Wait(0.5);
    game.MoveTo({0.99f, 0.2f});
    // The limit is checked on each frame, not only at the end, so an overshoot on the way fails
    // too. The closing check shows that the border was truly reached.
    for (int frame = 0; frame < 80; ++frame) {
      game.Step();
      ASSERT_LT(held->Position().x, border.XMax() + 0.001f);
    }
    EXPECT_GT(held->Position().y, 3);
    EXPECT_NEAR(held->Position().x, border.XMax(), 0.001f);
    EXPECT_FALSE(IsStanding());

    game.Release();
    const auto isBack = [&] { return IsStanding() && Animation() == AnimationState::Waving; };
    game.WaitUntil(isBack, 12, "it to be back");
  }
}

TEST_F(BehaviourTest, ChoosingAWeaponEndsAGrabAndSomeForbidTheNext) {
  Grab(HumanBone::Chest);
  ASSERT_TRUE(IsGrabbed());
  game.Get<IWeaponService>().Select(WeaponId::Tap);
  // The press is still down here: the choice of weapon alone must end the grab and leave the
  // muscles alive.
  EXPECT_FALSE(IsGrabbed());
  EXPECT_EQ(Puppet().Master().GetState(), MuscleController::State::Alive);
  game.Release();

  game.Get<WeaponsLibrary>().configs[WeaponId::Tap].isHoldRestricted = true;
  Grab(HumanBone::Head);
  EXPECT_FALSE(IsGrabbed());
}

TEST_F(BehaviourTest, OnlyNoHealthAtAllRestrictsAGrab) {
  HealthRestriction restriction(game.Get<IPuppetHealth>());
  restriction.Initialize();
  bool restricted = false;
  restriction.Listen(restriction.OnRestrictionChange,
                     [&] { restricted = restriction.IsRestricted(); });
  BreakDownTo(0.05f);
  EXPECT_FALSE(restricted);
  BreakDownTo(0);
  EXPECT_TRUE(restricted);
  Puppet().Body().RestoreBody();
  EXPECT_FALSE(restricted);
}

TEST_F(BehaviourTest, ADragRollsAnObjectAboutItsOwnForward) {
  SceneObject& dial = game.Director().SceneContainer().Instantiate([](SceneObject& root) {
    root.Add<RotateToInputDirection>().speed = 60;  // A degree for each pixel in a frame.
  });
  game.Step();
  const Quat facing = FromEuler({0, 90, 0});
  // The turn is half the sum of x and y: 30 and 10 give 20 degrees, -10 and 0 give -5, and 9 with
  // -9 cancel out.
  for (const auto& [pixels, degrees] :
       {std::pair{Vec2(30, 10), 20.f}, {{-10, 0}, -5}, {{9, -9}, 0}}) {
    dial.SetRotation(facing);
    game.Get<InputWithDirection>().OnHoldWithDirection(pixels);
    EXPECT_NEAR(ToEuler(glm::conjugate(facing) * dial.Rotation()).z, degrees, 0.01f);
  }
}

TEST_F(BehaviourTest, ReleasingABodyThatHasGoneIsHarmless) {
  Grab(HumanBone::Head);
  ASSERT_TRUE(IsGrabbed());
  // The held body goes while the press is down, so both the running hold and the release meet a
  // lost reference.
  Puppet().Master().Body(HumanBone::Head).Object().Destroy();
  game.Wait(0.2);
  game.Release();
  EXPECT_FALSE(IsGrabbed());
}

TEST_F(BehaviourTest, TapsAreToldApart) {
  auto& taps = game.Get<IPuppetTapListener>();
  std::string heard;
  const Subscription listening[] = {
      taps.OnPuppetTapScreen.Subscribe([&](Vec2) { heard += "screen "; }),
      taps.OnPuppetTapWorld.Subscribe([&](Vec3) { heard += "world "; }),
      taps.OnNonPuppetTap.Subscribe([&] { heard += "miss"; })};
  // One tap on the puppet is told twice, screen place first and world place second; a tap beside
  // it gives only the miss.
  game.Tap(PlaceOf(PositionOf(HumanBone::Head)));
  game.Tap({0.5f, 0.2f});
  EXPECT_EQ(heard, "screen world miss");
}

TEST_F(BehaviourTest, AHatTakesTapsUntilItComesOff) {
  game.Run("use character Slender");
  BodySegment& head = Segment(HumanBone::Head);
  BodyFragment& hat = *head.fragments.back();
  // A point 0.2 above the hat's own origin, which the body segment layer covers only while the hat
  // is on.
  const Vec3 crown = head.Object().TransformPoint(hat.originLocalPos + kUp * 0.2f);
  const auto isHit = [&] {
    game.Wait(2 * kFrameTime);
    Ray ray;
    const Vec2 screen = game.Get<ICameraService>().Main().WorldToScreen(crown);
    return game.Get<IRaycastService>()
        .RaycastFromScreen(ray, screen, 50, LayerMaskUtility::BodySegment())
        .has_value();
  };
  EXPECT_TRUE(isHit());
  while (hat.IsAttached()) hat.Damage(true);
  EXPECT_FALSE(isHit());
}

}  // namespace

}  // namespace smithereens
