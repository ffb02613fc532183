/*
 * Fires ranged weapons in the running game and checks the shots, what they do to the puppet and
 * when they disappear. Use launches the game, selects the weapon and then subscribes to its fire
 * event, in that order, since the firing part is looked up after the weapon is in hand.
 * TapAndFollow returns a Ref to the ammunition, which turns false when that object is destroyed
 * and so serves to test lifetimes.
 */
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "puppet/behaviours/puppet_animator.h"
#include "puppet/body/body_segment.h"
#include "puppet/lifecycle/puppet_services.h"
#include "support/game_test.h"
#include "weapons/effects/reward_effects.h"
#include "weapons/ranged/aim_marker.h"
#include "weapons/ranged/ammunition.h"
#include "weapons/ranged/firing.h"
#include "weapons/ranged/impacts.h"
#include "weapons/ranged/special_shots.h"

namespace smithereens {
namespace {

constexpr Vec2 kHead{0.52f, 0.44f};
constexpr Vec2 kWall{0.25f, 0.25f};

class RangedTest : public GameTest {
 protected:
  void Use(std::string_view weapon) {
    game.Launch();
    game.Run(fmt::format("start\nuse weapon {}\nwait 0.6", weapon));
    _counter = game.Find<AmmunitionFire>()->OnFire.Subscribe([this] { ++shots; });
  }

  Ref<SceneObject> TapAndFollow(Vec2 place) {
    game.Tap(place);
    return game.Find<AmmunitionRoot>()->Object();
  }

  int shots = 0;

 private:
  Subscription _counter;
};

TEST_F(RangedTest, TheRifleFiresAtItsMarkerOnlyWhileHeld) {
  Use("AK");
  auto& marker = game.Get<IPointerService>();
  EXPECT_FALSE(marker.IsActive());

  game.Press(kHead);
  // The finger lands on the head and then slides to the wall, so the marker has to follow it and
  // not stay at the first touch.
  game.MoveTo(kWall);
  game.Wait(1);
  EXPECT_TRUE(marker.IsActive());
  const Vec2 shown = game.PlaceOf(Vec2(game.Find<Pointer>()->Object().Position()));
  EXPECT_LT(glm::distance(shown, kWall), 0.01f);
  EXPECT_EQ(shots, 10);

  game.Release();
  game.Wait(0.5);
  EXPECT_FALSE(marker.IsActive());
  EXPECT_EQ(shots, 10);

  game.Press(kWall);
  game.Run("wait 0.1\nuse weapon Tap");
  EXPECT_FALSE(marker.IsActive());
}

TEST_F(RangedTest, AKnifeRidesOnTheLimbItStruckAndGoesWithThePuppet) {
  Use("Knife");
  const Ref<SceneObject> knife = TapAndFollow(kHead);
  game.Wait(0.5);
  ASSERT_TRUE(knife->Parent() && knife->Parent()->Find<BodySegment>());
  // Local position is compared because the limb itself can go on moving in the world.
  const Vec3 lodged = knife->LocalPosition();
  game.Wait(1);
  EXPECT_LT(glm::distance(knife->LocalPosition(), lodged), 1e-3f);

  game.Run("use character Bunny");
  EXPECT_FALSE(knife);
  game.Wait(3);  // Past the end of the knife's own life.
}

TEST_F(RangedTest, ALobComesDownOnItsTargetNearOrFar) {
  Use("Grenade");
  for (const Vec3& target : {Vec3(-1.6f, 0, -1.2f), Vec3(1.7f, 0, 1.2f)}) {
    game.Find<AmmunitionFire>()->Fire(target);
    const Ref<Rigidbody> grenade = game.Find<AmmunitionRoot>()->Object().Get<Rigidbody>();
    // The grenade becoming kinematic is taken as the blast, and its place is read straight
    // afterwards.
    game.WaitUntil([&] { return grenade->IsKinematic(); }, 1.5, "the blast");
    EXPECT_LT(glm::distance(grenade->Position(), target), 0.7f);
    game.Wait(2);
  }
}

TEST_F(RangedTest, EveryTapFiresAtOnceHoweverHeavyTheWeapon) {
  Use("Grenade_Laucher");
  for (int i = 1; i <= 4; ++i) {
    game.Tap(kWall);
    EXPECT_EQ(shots, i);
  }
  // Two idle seconds would reveal a late shot queued by the quick taps.
  game.Wait(2);
  EXPECT_EQ(shots, 4);
}

TEST_F(RangedTest, PlasmaSwellsOnceHoweverManyLimbsItHarms) {
  Use("BFG");
  const Ref<SceneObject> ball = TapAndFollow(kHead);
  const BfgAfterDamage& swell = *ball->FindInChildren<BfgAfterDamage>();
  const float growth = swell.growthDuration, reduction = swell.reductionDuration;
  game.WaitUntil([&] { return swell.processing; }, 1, "the first damage");
  game.Wait(growth);
  EXPECT_NEAR(swell.scalePart->LocalScale().x, swell.maxScale, 0.8f);
  // If a later limb started the swelling again, the ball would still be there after one growth,
  // one reduction and two frames.
  game.Wait(reduction + 2 * kFrameTime);
  EXPECT_FALSE(ball);
}

TEST_F(RangedTest, ElectricityConvulsesThePuppet) {
  Use("Electricity");
  game.Drag(kHead, kHead, 0.5);
  EXPECT_EQ(game.Get<IPuppetInfo>().PuppetAnimator()->State(), AnimationState::Electricity);
}

TEST_F(RangedTest, AcidSpraysWhileTheFingerIsDownAndHarms) {
  Use("Toy_Pistol");
  // The gob carries the spray, so the pistol's ammunition is swapped before the tap that makes it.
  game.Find<AmmunitionFire>()->id = AmmunitionId::Acid;
  const Ref<SceneObject> gob = TapAndFollow(kHead);
  const ParticleSystem& spray = *gob->Get<EmmitParticleWhileHold>().particle;
  game.Step(3);
  EXPECT_TRUE(spray.Particles().empty());
  // The spray follows the finger being down, not where it points: pressing the wall starts it too.
  game.Press(kWall);
  game.Step(3);
  EXPECT_FALSE(spray.Particles().empty());

  game.Run("wait 1\nexpect coins > 0");
  EXPECT_FALSE(gob);
}

TEST_F(RangedTest, TheTapPartsAnswerOnlyATapOnThePuppet) {
  Use("AK");
  game.Find<RepeatingFire>()->cooldown = 100;  // So that the gun stays out of it.
  game.Director().SceneContainer().Instantiate([](SceneObject& root) {
    root.Add<MoneyComponent>().money = 700;
    root.Add<ExperienceComponent>().experience = 50;
    root.Add<AddMoneyAfterBodyTap>();
    root.Add<AddExperienceAfterBodyTap>();
    root.Add<SpawnFxAfterPuppetTap>().id = FxId::Respawn;
  });
  const auto effects = [this] { return game.GetWorld().FindAll<ParticleSystem>().size(); };
  // Effects may already be in the scene, so the check is for growth over this number.
  const std::size_t before = effects();
  game.Tap(kWall);
  game.Run("expect coins == 0");
  game.Tap(kHead);
  game.Run("expect coins == 700\nexpect experience == 50");
  EXPECT_GT(effects(), before);
}

}  // namespace
}  // namespace smithereens
