/*
 * Follows a puppet through being loaded, hurt, killed, restored and replaced, with the effects,
 * face and coins that go with it. Tests change its health or send hits, then compare signals,
 * animator parameters, money and pooled effects with what is expected at that moment. Order and
 * timing matter: some handlers read state while the event is raised, and some waits end just short
 * of or just past a delay.
 */
#include "core/helpers/enum_utility.h"
#include "core/session/signals.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "progression/characters/character_manager.h"
#include "progression/money/money_service.h"
#include "puppet/damage/puppet_rewards.h"
#include "puppet/death/death_commands.h"
#include "puppet/death/death_steps.h"
#include "puppet/effects/blood_pool.h"
#include "puppet/effects/body_fx.h"
#include "puppet/effects/fx_factory.h"
#include "puppet/face/face_emotions.h"
#include "services/ads/ads_extended_service.h"
#include "support/puppet_test.h"
#include "weapons/effects/hit_listener.h"
#include "weapons/effects/payers.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

class LifecycleTest : public PuppetTest {
 protected:
  // Waiting instances are inactive and the search skips those, so this counts the effects in use.
  int EffectsOut() {
    return static_cast<int>(
        game.Find<FxFactory>()->Object().FindAllInChildren<PoolableFx>().size());
  }

  int FaceParameter(ParameterId id) { return game.Find<MouthAnimator>()->animator->GetInteger(id); }
};

TEST_F(LifecycleTest, EveryCharacterStandsWholeAndLeavesNothingBehind) {
  const std::size_t objects = game.GetWorld().ObjectCount();
  std::string events;
  auto& signals = game.Get<SignalBus>();
  const Subscription listening[] = {
      signals.On<PuppetUnloadSignal>().Subscribe([&](auto&) { events += "unload "; }),
      signals.On<PuppetLoadSignal>().Subscribe(
          [&](auto&) { events += Health() == 1 ? "whole" : "?"; }),
      game.Get<IPuppetHealth>().OnHealthChange.Subscribe([&](float) { events += "health "; })};

  const CharacterId first = game.Get<ICharacterManager>().Current();
  for (const CharacterId id : EnumUtility::GetValues<CharacterId>()) {
    SCOPED_TRACE(EnumUtility::GetName(id));
    BreakDownTo(0.8f);
    // Breaking the puppet down raises health events, so they are dropped here. What is left must
    // be the two signals alone: the new puppet is whole when announced, and the change from 0.8 to
    // 1 raises no health event.
    events.clear();
    game.Get<ICharacterManager>().Apply(id);
    game.Wait(1);
    EXPECT_EQ(events, "unload whole");
    EXPECT_TRUE(IsStanding());
  }
  // Back to the character that the first count was taken with, since others may have more or fewer
  // parts.
  game.Get<ICharacterManager>().Apply(first);
  game.Step();
  EXPECT_LE(game.GetWorld().ObjectCount(), objects + 10) << "but for a few more pooled puddles";
}

TEST_F(LifecycleTest, EachLifeEndsInOneDeathThatIsAlreadyCounted) {
  auto& deaths = game.Get<IPuppetDeathListener>();
  std::vector<int> counts;
  // The total is read inside the handler, so a count raised after the event would give 0 first.
  const Subscription counting =
      deaths.OnPuppetDeath.Subscribe([&] { counts.push_back(deaths.TotalDeathsCount()); });
  for (int life = 0; life < 2; ++life) {
    BreakDownTo(-1);
    EXPECT_EQ(Puppet().Master().GetState(), MuscleController::State::Dead);
    game.Run("wait 1\nexpect window == KOWindow\nresume\nexpect health == 1");
    game.WaitUntil([&] { return IsStanding(); }, 6, "the puppet to stand");
  }
  EXPECT_THAT(counts, ElementsAre(1, 2));
}

TEST_F(LifecycleTest, TheDelayedRestorePutsTheHeadBackOn) {
  MuscleController& master = Puppet().Master();
  const int head = master.MuscleIndex(HumanBone::Head);
  BreakDownTo(0.5f);
  Puppet().Body().DisconnectPart(HumanBone::Head);
  // Killed by command with half its health left, so that the restore has both health and the head
  // to bring back.
  game.Get<PuppetDeathCommand>().Execute();

  DefaultRestore restore(game.Get<PuppetRestoreCommand>(), game.Get<PuppetRestoreFxCommand>(),
                         game.Get<AdsExtendedService>(), game.GetWorld());
  restore.Complete();
  // Checks at 1.9 and 2.1 seconds bracket the delay, so both an early and a late restore fail.
  game.Wait(1.9);
  EXPECT_TRUE(master.IsDisconnected(head));
  game.Wait(0.2);
  EXPECT_FALSE(master.IsDisconnected(head));
  EXPECT_EQ(Health(), 1);
  EXPECT_EQ(master.GetState(), MuscleController::State::Alive);
}

TEST_F(LifecycleTest, TheFaceRelaxesOnlyAboveHalfHealthAndIsOutWhileDead) {
  // Both cases show the hurt look at first. After 1.1 seconds it is gone at 0.9 health, but at 0.5
  // it stays.
  for (const auto& [health, staysHurt] : {std::pair{0.9f, 0}, {0.5f, 1}}) {
    BreakDownTo(health);
    EXPECT_EQ(FaceParameter("is_damage"), 1);
    game.Wait(1.1);
    EXPECT_EQ(FaceParameter("is_damage"), staysHurt);
  }
  BreakDownTo(0);
  EXPECT_EQ(FaceParameter("is_death"), 1);
  game.Run("resume\nwait 1.1");
  EXPECT_EQ(FaceParameter("is_death") + FaceParameter("is_damage"), 0);
}

TEST_F(LifecycleTest, EveryFewHitsShakeOutAsManyCoinsAsTheyShow) {
  const auto& reward = *game.Find<AddMoneyAfterSomeHit>();
  auto& money = game.Get<IMoneyService>();
  const int before = money.Money();
  for (int hit = 0; hit < reward.hitsCount; ++hit) {
    // Checked before each hit, so that a payment on any hit but the last of the round fails.
    EXPECT_EQ(money.Money(), before);
    game.Get<IExtendedPuppetHitListener>().AddCount(1);
  }
  const int paid = money.Money() - before;
  EXPECT_TRUE(paid >= reward.minMoney && paid < reward.maxMoney) << paid;
  EXPECT_EQ(std::ssize(game.Find<PoolableFx>()->VFX().Particles()), paid);
}

TEST_F(LifecycleTest, ALastingContactAndADeathPayTheirTemplatesCoins) {
  // Read before the weapon below is made, which brings a second component of this type for Find to
  // come upon.
  const int bounty = game.Find<AddMoneyAfterDeath>()->money->money;  // The puppet's own.
  SceneObject& weapon = game.Get<Container>().Instantiate([](SceneObject& root) {
    root.Add<AddMoneyAfterDeath>().money = root.Add<MoneyComponent>();
    root.Add<CollisionObserver>();
    auto& grinding = root.Add<AddMoneyWhileCollision>();
    grinding.layerMask = LayerMask::All();
    // Each OnStay counts as one fixed step. The first call pays, then 3.5 steps must pass, so
    // calls 5 and 9 pay too: three coins from nine calls.
    grinding.cooldown = 3.5f * kFixedStep;
  });
  game.Step();
  auto& money = game.Get<IMoneyService>();
  const int before = money.Money();
  for (int step = 0; step < 9; ++step) weapon.Get<CollisionObserver>().OnStay({.object = weapon});
  EXPECT_EQ(money.Money(), before + 3);
  BreakDownTo(0);
  // Three from the contact, one from the weapon's own payment for a death, and the bounty.
  EXPECT_EQ(money.Money(), before + 4 + bounty);
}

TEST_F(LifecycleTest, AnEffectsPoolGrowsOnlyWhenAllItsInstancesAreOut) {
  const auto burst = [&] {
    for (int i = 0; i < 30; ++i) game.Get<IFxFactory>().Spawn(FxId::Shock, kUp);
    EXPECT_EQ(EffectsOut(), 30);
    game.Wait(game.Find<PoolableFx>()->VFX().StartLifetime() + 0.05);
    EXPECT_EQ(EffectsOut(), 0);
    return game.GetWorld().ObjectCount();
  };
  // The first round may enlarge the pool; the second finds those instances back and must add no
  // object.
  const std::size_t grown = burst();
  EXPECT_EQ(burst(), grown);
}

TEST_F(LifecycleTest, OnlyASpawnGivenAnUpDirectionTurnsAnEffect) {
  auto& effects = game.Get<IFxFactory>();
  const auto out = [&] { return game.Find<FxFactory>()->Object().FindAllInChildren<PoolableFx>(); };
  // As many as it takes to have every instance of the pool out, so that the second round reuses
  // all.
  for (int i = 0; i < 30; ++i) effects.Spawn(FxId::Shock, kUp, kRight);
  game.Wait(game.Find<PoolableFx>()->VFX().StartLifetime() + 0.05);
  // No up direction this time: the reused effects move to the new place but keep the tilt to the
  // right that the first round gave them.
  for (int i = 0; i < 30; ++i) effects.Spawn(FxId::Shock, kForward);
  ASSERT_EQ(out().size(), 30u);
  for (const Ref<PoolableFx>& effect : out()) {
    EXPECT_EQ(effect->Object().Position(), kForward);
    EXPECT_LT(glm::distance(effect->Object().Up(), kRight), 1e-5f);
  }
}

TEST_F(LifecycleTest, WhatOnlyDevelopersReachStillWorks) {
  // An effect taken by hand is neither placed, played nor taken back.
  ParticleSystem& held = game.Get<IFxFactory>().Spawn(FxId::Confetti);
  game.Wait(held.StartLifetime() + 0.1);
  EXPECT_FALSE(held.IsPlaying());
  EXPECT_TRUE(held.Object().IsActive());
  EXPECT_EQ(held.Object().Position(), Vec3(0, 0, 50));

  // A puddle's cooldown started by hand holds the next one back.
  game.Find<SpawnBloodUnderPuppetAfterDamage>()->SetCooldown();
  BreakDownTo(0.9f);
  // The one effect out is the confetti still held from above, so no puddle was added.
  EXPECT_EQ(EffectsOut(), 1);

  // A new material reaches only what is still attached.
  BodySegment& chest = Segment(HumanBone::Chest);
  BodyFragment& loose = *chest.TryDamageClosestFragment({}, true);
  chest.TryDamageClosestFragment({}, true);
  ASSERT_FALSE(loose.IsAttached());
  const BodyFragment& whole = **std::ranges::find_if(
      chest.fragments, [](const Ref<BodyFragment>& each) { return each->IsAttached(); });
  const Material glass = Material::Translucent();
  game.Find<BodyFx>()->SetMaterial(glass);
  EXPECT_NE(loose.Fx().renderer->material, glass);
  EXPECT_EQ(whole.Fx().renderer->material, glass);

  // The key R puts the body back together.
  game.PressKey('R');
  EXPECT_EQ(Health(), 1);

  PuppetPhysicRoot& ragdoll = Puppet().PhysicRoot();
  Puppet().Master().SetState(MuscleController::State::Dead);
  ragdoll.SetKinematic(true);
  for (const auto& body : ragdoll.ragdollRigidbodies) EXPECT_TRUE(body->IsKinematic());
  ragdoll.SetKinematic(false);
  ragdoll.UseGravity(false);
  ragdoll.SetVelocity(kUp);
  const float height = ragdoll.RootRigidbody().Position().y;
  // One unit a second upwards with no pull gives about 0.5 in this time; under ordinary gravity it
  // would have sunk by about 0.7.
  game.Wait(0.5);
  EXPECT_GT(ragdoll.RootRigidbody().Position().y, height + 0.2f) << "it floats up";
}

TEST_F(LifecycleTest, AShockBlackensWhatIsAttachedAndEndsInWhite) {
  BodySegment& chest = Segment(HumanBone::Chest);
  // Two hits break the nearest fragment off, so the third lands on another and leaves it bruised
  // but attached.
  chest.TryDamageClosestFragments({}, 1, true);
  const auto& loose = chest.TryDamageClosestFragment({}, true)->Fx().renderer;
  const auto& bruised = chest.TryDamageClosestFragment({}, true)->Fx().renderer;

  Puppet().PuppetFx().AddElectricityEffect();
  // The tint flickers, so the test waits to catch black instead of looking at a fixed moment.
  game.WaitUntil([&] { return bruised->tint == kBlack; }, 0.3, "the flicker");
  EXPECT_NE(loose->tint, kBlack);
  EXPECT_TRUE(game.Find<SkeletonFx>()->bonesRenderers.at(0)->material.seenThrough);
  game.Wait(2);
  // White, and not the colour the bruise had before the shock.
  EXPECT_EQ(bruised->tint, kWhite);
  EXPECT_FALSE(game.Find<SkeletonFx>()->bonesRenderers.at(0)->material.seenThrough);
}

}  // namespace

}  // namespace smithereens
