/*
 * Puts the physical puppet of each character through standing, gestures, hits, dragging, death,
 * carrying and destruction. A yard holds the puppet, its walker and its muscle controller, and Run
 * advances time while calling an optional function along the way. The yard also gathers events as
 * letters: the string stays empty while the puppet keeps its feet, holds L after a fall and reads
 * LGR once it stands again. Most scenarios end by comparing that string and the height of the
 * head.
 */
#include "engine/base/log.h"
#include "progression/characters/character_id.h"
#include "support/ragdoll_yard.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

using enum HumanBone;
using State = MuscleController::State;
using Mode = MuscleController::Mode;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr std::array kWays{kForward, Vec3(0, 0, -1), kRight};

// Every character has its own proportions, so each goes through every scenario.
class RagdollTest : public WorldTest, public testing::WithParamInterface<int> {
 protected:
  // Turns the suite's number into a character. Each call gives a yard of its own, so a loop that
  // calls it starts each case with no events from the last.
  RagdollYard Yard() { return {world, static_cast<CharacterId>(GetParam())}; }

  // The expected height comes from the character's own proportions, so one tolerance serves short
  // and tall ones. Pass the height of the surface as the floor when the puppet stands on something
  // raised.
  static void ExpectUpright(const RagdollYard& yard, float floor = 0) {
    const Proportions& size = yard.model.proportions;
    EXPECT_NEAR(yard.Middle(Head).y, floor + size.NeckHeight() + size.head.length, 0.2f);
  }
};

TEST_P(RagdollTest, StandsWhereItIsPlacedAndWalksWithItsRoot) {
  RagdollYard yard = Yard();
  yard.root->SetPosition({2, -0.0575f, 1});
  yard.Run(15);
  EXPECT_NEAR(yard.Middle(Hips).x, 2, 0.1f);
  ExpectUpright(yard);

  for (const auto& [state, speed] :
       {std::pair(AnimationState::Walk, 1), {AnimationState::Run, -5}}) {
    yard.Play(state);
    const Vec3 velocity = kForward * static_cast<float>(speed);
    // The facing comes from the velocity, so the negative speed turns the walker round to run
    // forwards and does not make it run backwards.
    yard.walker->MoveRotation(LookRotation(velocity));
    yard.Run(2,
             [&] { yard.walker->MovePosition(yard.walker->Position() + velocity * kFixedStep); });
    EXPECT_NEAR(yard.Middle(Hips).z, yard.walker->Position().z, 0.25f);
  }
  // It starts at 1, walks 2 seconds at 1 and runs 2 seconds at -5: 1 + 2 - 10 = -7.
  EXPECT_NEAR(yard.walker->Position().z, -7, 0.2f);
  EXPECT_EQ(yard.events, "");
}

TEST_P(RagdollTest, PlaysEachGestureOnItsFeetAndReturnsToIdling) {
  using enum AnimationState;
  RagdollYard yard = Yard();
  for (const AnimationState state : {GetUp, Waving, Electricity, Throw, Scream}) {
    yard.Play(state);
    const Vec3 hand = yard.model.throwingHand->Position();
    float reach = 0;
    yard.Run(3.2f, [&] {
      // The peak is kept because the hand is back near its start by the time the gesture has
      // ended.
      reach = std::max(reach, glm::distance(hand, yard.model.throwingHand->Position()));
    });
    EXPECT_GT(reach, yard.model.proportions.forearm.length) << static_cast<int>(state);
    EXPECT_EQ(yard.animator->CurrentClip()->name, "Idle");
    ExpectUpright(yard);
  }
  EXPECT_EQ(yard.events, "");
}

TEST_P(RagdollTest, StaggersAtATapAndNeverFalls) {
  RagdollYard yard = Yard();
  yard.Run(0.5f);
  for (const Muscle& muscle : yard.doll->muscles) {
    // Measured anew for each muscle, since the hits before may have left the body slightly
    // displaced.
    const Vec3 before = yard.Middle(muscle.bone);
    float stagger = 0;
    yard.Hit(muscle.bone, 1, kForward * 300.f);
    yard.Run(1.5f, [&] { stagger = std::max(stagger, yard.Middle(muscle.bone).z - before.z); });
    EXPECT_GT(stagger, 0.08f) << muscle.joint->Name();
  }
  EXPECT_EQ(yard.events, "");
}

TEST_P(RagdollTest, FallsToAFewWeaponHitsAndGetsUpWhereItLay) {
  for (const HumanBone bone : {Hips, Chest, Head}) {
    for (const Vec3& way : kWays) {
      RagdollYard yard = Yard();
      yard.Run(0.2f);
      int hits = 0;
      // The first event ends the loop, and the cap of ten ends it for a puppet that never falls,
      // which then fails the range check below.
      for (; yard.events.empty() && hits < 10; ++hits) {
        yard.Hit(bone, 5, way * 500.f);
        yard.Run(0.4f);
      }
      EXPECT_THAT(hits, AllOf(Ge(2), Le(4)));
      EXPECT_LT(yard.SecondsUntilStanding(), 3.5f);
      yard.Run(0.5f);
      EXPECT_EQ(yard.events, "LGR");
      ExpectUpright(yard);
      // The dot product is the distance moved along the push, so the walker must have followed the
      // body to where it fell and not pulled it back to the start.
      EXPECT_GT(glm::dot(yard.walker->Position(), way), 0.3f);
    }
  }
}

TEST_P(RagdollTest, HoldsTogetherUnderViolentDragging) {
  for (const HumanBone bone : {Head, Hips, LeftLowerArm, RightFoot}) {
    RagdollYard yard = Yard();
    yard.Run(0.1f);
    Rigidbody& held = yard.doll->Body(bone);
    yard.doll->SetState(State::Dead);
    held.SetKinematic(true);
    RandomSource& random = world.Random();
    Vec3 finger;
    float gap = 0;
    int frame = 0;
    yard.Run(6, [&] {
      // The target jumps every 12 calls and the held body covers a tenth of the remaining way at
      // each, so it is pulled hardest just after a jump.
      if (frame++ % 12 == 0) finger = {random.Range(-3.f, 3.f), random.Range(0.7f, 6.f), 0};
      held.MovePosition(Lerp(held.Position(), finger, 0.1f));
      // The widest gap of the whole drag is kept, since a joint may open for a moment and close
      // again.
      gap = std::max(gap, yard.WidestJointGap());
    });
    EXPECT_LT(gap, 0.15f) << held.Object().Name();

    yard.doll->SetState(State::Alive);
    held.SetKinematic(false);
    EXPECT_LT(yard.SecondsUntilStanding(), 6);
    EXPECT_EQ(yard.events, "LGR");
  }
}

TEST_P(RagdollTest, ACorpseLiesStillAndIgnoresItsWalkUntilRevived) {
  RagdollYard yard = Yard();
  yard.Run(0.5f);
  yard.doll->SetState(State::Dead);
  // The walker is sent to (8, 0, 8) at every call, yet must end beside the hips: while the puppet
  // is dead, the body leads and the walker follows.
  yard.Run(6, [&] { yard.walker->MovePosition({8, 0, 8}); });
  const Vec3 hips = yard.Middle(Hips);
  EXPECT_LT(yard.Middle(Head).y, yard.model.proportions.head.radius + 0.5f);
  EXPECT_NEAR(yard.walker->Position().x, hips.x, 0.4f);
  yard.Run(2);
  EXPECT_LT(glm::distance(yard.Middle(Hips), hips), 0.01f);
  EXPECT_EQ(yard.events, "L");

  yard.doll->SetState(State::Alive);
  EXPECT_LT(yard.SecondsUntilStanding(), 2.5f);
  EXPECT_EQ(yard.events, "LGR");
}

TEST_P(RagdollTest, IsCarriedByALimbUnderAnotherParentAndStandsUpOnALedge) {
  RagdollYard yard = Yard();
  yard.AddBlock({11, -7.5f, 0});
  yard.Run(0.1f);
  SceneObject& whirl = world.CreateObject("Whirl");
  Rigidbody& limb = yard.doll->Body(Chest);
  SceneObject* parent = limb.Object().Parent();
  yard.doll->SetState(State::Dead);
  limb.Object().SetParent(&whirl);
  limb.SetKinematic(true);
  // Up 3, right 5.5, then a second at rest for the swinging limbs to settle, which is why the hips
  // are expected near x = 5.5.
  for (const Vec3& way : {kUp * 3.f, kRight * 5.5f, Vec3(0)}) {
    yard.Run(1, [&] { whirl.SetPosition(whirl.Position() + way * kFrameTime); });
  }
  EXPECT_NEAR(yard.Middle(Hips).x, 5.5f, 0.3f);
  EXPECT_LT(yard.WidestJointGap(), 0.05f);

  yard.doll->SetState(State::Alive);
  // The chest goes back under its old parent before physics takes hold of it again, so it no
  // longer moves with the whirl when it is let go.
  limb.Object().SetParent(parent);
  limb.SetKinematic(false);
  yard.SecondsUntilStanding();
  yard.Run(0.5f);
  EXPECT_EQ(yard.events, "LGR");
  ExpectUpright(yard, 1.5f);
}

TEST_P(RagdollTest, IsLaidOnABlockAndLosesAndRegainsItsHead) {
  RagdollYard yard = Yard();
  MuscleController& doll = *yard.doll;
  yard.Run(0.5f);
  // With behaviours and muscles off, nothing works against the teleport or tries to stand the body
  // up while it lies there.
  doll.SetBehavioursEnabled(false);
  doll.SetMode(Mode::Disabled);
  doll.Teleport({3, 2, 0}, AngleAxis(90, kRight), true);
  yard.Run(1);
  // The quarter turn lays the body flat, so the head is level with the given height of 2 and not a
  // body's length above it.
  EXPECT_NEAR(yard.Middle(Head).y, 2, 0.3f);

  doll.DisconnectMuscleRecursive(doll.MuscleIndex(Head));
  doll.SetState(State::Dead);
  yard.Run(3);
  EXPECT_LT(yard.Middle(Head).y, 1.2f);
  // The chest has stayed at 2 while the head dropped, so the disconnection freed the head alone.
  EXPECT_NEAR(yard.Middle(Chest).y, 2, 0.3f);

  doll.SetState(State::Alive);
  doll.ReconnectMuscleRecursive(doll.MuscleIndex(Head));
  doll.SetMode(Mode::Active);
  // Behaviours come back last, when the puppet is alive, has its head and has its muscles active.
  doll.SetBehavioursEnabled(true);
  float gap = 0;
  yard.Run(5, [&] { gap = std::max(gap, yard.WidestJointGap()); });
  EXPECT_LT(gap, 0.15f);
  EXPECT_EQ(yard.events, "LGR");
  ExpectUpright(yard);
}

TEST_P(RagdollTest, StaysInItsYardUnderBlasts) {
  RagdollYard yard = Yard();
  for (const Muscle& muscle : yard.doll->muscles) {
    // The push is ten times that of a weapon hit in the tests above, in a random direction for
    // each muscle.
    yard.Hit(muscle.bone, 10, world.Random().OnUnitSphere() * 5000.f);
    yard.Run(0.3f);
  }
  EXPECT_LT(yard.SecondsUntilStanding(), 6);
  yard.Run(0.5f);
  ExpectUpright(yard);
}

TEST_P(RagdollTest, ItAndWhateverCarriesItsLimbMayBeDestroyedInEitherOrder) {
  for (const bool dollFirst : {true, false}) {
    RagdollYard yard = Yard();
    yard.Run(0.1f);
    SceneObject& whirl = world.CreateObject("Whirl");
    const Ref<Rigidbody> limb = yard.doll->Body(Chest);
    limb->Object().SetParent(&whirl);
    limb->SetKinematic(true);
    yard.Run(0.1f);
    // Capturing starts after the limb has changed parents, so only errors logged from the
    // destruction onwards count.
    const LogCapture log;
    (dollFirst ? *yard.root : whirl).Destroy();
    yard.Run(0.2f);
    // The limb is at once a part of the doll and a child of the whirl, so it must be gone
    // whichever of them was destroyed.
    EXPECT_FALSE(limb);
    EXPECT_THAT(log.errors, testing::IsEmpty());
  }
}

// A shot that counts its contact with a body segment, passes on a push of fixed strength and
// destroys itself. Contacts with other layers are ignored and leave it flying.
struct Pusher final : ContactListener {
  void OnCollisionEnter(const Collision& collision) override {
    if (collision.object->Layer() != LayerUtility::BodySegment()) return;
    // Normalizing the impulse keeps only its direction, so the push is 500 however hard the
    // contact was.
    collision.object->Get<HitReceiver>().Hit(5, Normalize(collision.impulse) * 500.f,
                                             collision.object->Position());
    ++*hits;
    Object().Destroy();
  }

  // Points at the test's own counter and has no default, so it must be set before the first
  // contact, and the counter must outlive the shot.
  int* hits;
};

TEST_P(RagdollTest, AmmunitionFindsItsSegmentsStandingOrFalling) {
  RagdollYard yard = Yard();
  yard.Run(0.2f);
  int hits = 0;
  for (int shot = 0; shot < 12; ++shot) {
    SceneObject& object = world.CreateObject("Shot");
    object.SetPosition(yard.Middle(Chest) + Vec3(0, 0.6f, -2));
    object.SetLayer(shot % 2 ? LayerUtility::Default() : LayerUtility::BodySegmentDestroy());
    object.Add<SphereCollider>().radius = 0.05f;
    object.Add<Pusher>().hits = &hits;
    auto& body = object.Add<Rigidbody>();
    body.mass = 0.02f;
    // The velocity is the reverse of the starting offset from the chest, so the shot flies
    // straight at it. About 2.1 units at a speed of 60 take some 0.035 seconds, well within the
    // 0.3 that follow.
    body.SetVelocity(Normalize(Vec3(0, -0.6f, 2)) * 60.f);
    yard.Run(0.3f);
  }
  EXPECT_GE(hits, 12);
  EXPECT_THAT(yard.events, testing::StartsWith("L"));
  EXPECT_GT(yard.Middle(Hips).z, 1);
}

// Range leaves out its end, so the characters 0 to 9 are run, and one numbered beyond them needs a
// larger end.
INSTANTIATE_TEST_SUITE_P(Characters, RagdollTest, testing::Range(0, 10));

}  // namespace
}  // namespace smithereens
