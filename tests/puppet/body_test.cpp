/*
 * Checks how hits wear down a segment's fragments, what that does to the body's health, and how
 * weapon components turn contacts into hits. A hit raises a fragment's level, which shows as its
 * colour until the pattern runs out and the fragment breaks off. Look turns the segment into a
 * string such as 01100, so one comparison covers both which fragments were hit and how often.
 */
#include "core/helpers/layers.h"
#include "engine/render/mesh_renderer.h"
#include "puppet/authoring/fragment_setup.h"
#include "puppet/body/body_fragments_mover.h"
#include "puppet/body/body_health.h"
#include "puppet/body/body_segment.h"
#include "puppet/body/puppet_body.h"
#include "puppet/damage/fragment_damage.h"
#include "puppet/damage/segment_damage.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

// One segment of five fragments at x = 0 to 4. A fragment's red is its damage level.
class BodyTest : public WorldTest {
 protected:
  void Build(std::vector<int> levels = {0, 1, 2, 3}) {
    SceneObject& built = world.Instantiate([&](SceneObject& root) {
      auto& pattern = root.Add<BodyDamageColorPattern>();
      for (const int level : levels) pattern.damageColors[level] = Color(level, 0, 0, 1);
      root.Add<BodyFragmentsMover>();
      root.Add<PuppetBody>();
      root.Add<BodyHealth>();
      SceneObject& limb = root.AddChild("Limb", kUp);
      limb.Add<BodySegment>();
      for (int x = 0; x < 5; ++x) limb.AddChild("Shard", {x, 0, 0}).Add<MeshRenderer>().tint = {};
      limb.Add<SetupBodyFragments_EDITOR_ONLY>().Setup();
    });
    body = built.Find<PuppetBody>();
    health = built.Find<BodyHealth>();
    segment = body->segments.front().Get();
  }

  // A digit for the colour of each attached fragment, and a dash for each that is off.
  std::string Look() const {
    std::string look;
    for (const auto& fragment : segment->fragments) {
      const int level = static_cast<int>(fragment->Object().Get<MeshRenderer>().tint.r);
      look += fragment->IsAttached() ? static_cast<char>('0' + level) : '-';
    }
    return look;
  }

  template <class Damage>
  Damage& MakeWeapon(std::function<void(Damage&)> describe) {
    SceneObject& weapon = world.Instantiate([&](SceneObject& root) {
      root.Add<CollisionObserver>();
      root.Add<TriggerObserver>();
      auto& event = root.Add<DamageEvent>();
      // Only x is kept, which is enough to tell fragments in a row apart.
      event.Listen(event.OnDamage, [this](Vec3 position) { reported.push_back(position.x); });
      auto& damage = root.Add<Damage>();
      damage.layerMask = LayerMask::All();
      describe(damage);
    });
    Frames(1);
    return weapon.Get<Damage>();
  }

  PuppetBody* body = nullptr;
  BodyHealth* health = nullptr;
  BodySegment* segment = nullptr;
  std::vector<float> reported;
};

TEST_F(BodyTest, APatternOfNEntriesBreaksAFragmentAtHitNMinusOne) {
  // With four entries the third hit breaks, with two the first. One entry leaves no hit to break
  // at, so the fragment stays at 0. With levels 0, 2 and 5 the first hit reaches level 1, which
  // has no colour, so 0 stays visible until the second hit breaks it.
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{0, 1, 2, 3}, "12-"}, {{0, 1}, "---"}, {{0}, "000"}, {{0, 2, 5}, "0--"}};
  for (const auto& [levels, expected] : cases) {
    Build(levels);
    std::string history;
    for (int hit = 0; hit < 3; ++hit) {
      segment->TryDamageClosestFragment({}, true);
      history += Look().front();
    }
    EXPECT_EQ(history, expected);
  }
}

TEST_F(BodyTest, PassesPileUpWithTheCooldownResetAndSpreadWithout) {
  Build();
  // Ten hits at three a fragment use up the first three and leave one for the fourth.
  EXPECT_TRUE(segment->TryDamageClosestFragments({}, 10, true));
  EXPECT_EQ(Look(), "---10");

  Build();
  // From 1.5 the fragments at 1 and 2 are equally near, then those at 0 and 3; the earlier wins,
  // so 0 is the third.
  segment->TryDamageClosestFragments({1.5f, 1, 0}, 3, false);
  EXPECT_EQ(Look(), "11100") << "of two equally near, the earlier";
}

TEST_F(BodyTest, CooldownsStandStillWhileDamageIsIgnored) {
  Build();
  BodyFragment& first = *segment->fragments[0];
  segment->TryDamageFragment(first);
  body->IgnoreDamage(true);
  EXPECT_FALSE(segment->TryDamageClosestFragments({}, 5, true));
  Seconds(1);
  body->IgnoreDamage(false);
  // A cooldown that ran on through the ignored second would be over by now, as 0.6 seconds are
  // enough to end it.
  EXPECT_FALSE(segment->TryDamageFragment(first));
  Seconds(0.6f);
  EXPECT_TRUE(segment->TryDamageFragment(first));
}

TEST_F(BodyTest, HealthIsWholeBeforeTheFirstFrameAndGoneAtAFifth) {
  Build({0, 1});
  EXPECT_EQ(health->Health(), 1);
  std::vector<float> values;
  health->Listen(health->OnHealthChange, [&](float value) { values.push_back(value); });
  // Each call breaks two fragments and reports once. Health counts from the last fifth: three of
  // five left is (0.6 - 0.2) / 0.8 = 0.5, and one of five left is 0.
  for (int hit = 0; hit < 2; ++hit) segment->TryDamageClosestFragments({}, 2, true);
  body->RestoreBody();
  EXPECT_THAT(values, ElementsAre(testing::FloatEq(0.5f), 0, 1));
}

TEST_F(BodyTest, ABrokenFragmentLandsAndVanishesUnlessRestoredFirst) {
  Build({0, 1});
  SceneObject& early = segment->TryDamageClosestFragment({}, true)->Object();
  EXPECT_EQ(early.Layer(), LayerUtility::BodyFragment());
  Seconds(1);
  SceneObject& late = segment->TryDamageClosestFragment({}, true)->Object();
  // After 2.05 seconds the first has vanished, while the second, broken a second later, has not.
  // Restoring must also call off its pending end, or it would be gone two seconds on.
  Seconds(1.05f);
  EXPECT_FALSE(early.IsActive());
  EXPECT_NEAR(early.Position().y, 0.1f, 0.15f);
  EXPECT_TRUE(late.IsActive());

  body->RestoreBody();
  Seconds(2);
  for (int x = 0; x < 5; ++x) {
    const SceneObject& shard = segment->fragments[x]->Object();
    EXPECT_TRUE(shard.IsActive());
    EXPECT_EQ(shard.Layer(), LayerUtility::AttachedBodyFragment());
    EXPECT_EQ(shard.LocalToWorld(), Compose({x, 1, 0}));
  }
}

TEST_F(BodyTest, AStrikeGathersAroundItsFirstFragmentAndIsReportedOnce) {
  Build();
  auto& blade = MakeWeapon<DamageSegmentAfterCollision>([](auto& it) { it.fragmentsCount = 2; });
  const ContactPoint contact{{1.4f, 1, 0}, kRight};
  blade.observer->OnEnter({.object = segment->Object(), .contacts = {&contact, 1}});
  EXPECT_EQ(Look(), "01100");
  // Fragments 1 and 2 are both hit, but the strike gives one position only.
  EXPECT_THAT(reported, ElementsAre(2));

  body->IgnoreDamage(true);
  blade.observer->OnEnter({.object = segment->Object(), .contacts = {&contact, 1}});
  EXPECT_THAT(reported, ElementsAre(2));
}

TEST_F(BodyTest, OnlyEventsMoveTheDamagePhases) {
  Build();
  auto& saw = MakeWeapon<DamageFragmentAfterTriggerEnterWithPeriod>([](auto& it) {
    // One and a half frames make a phase last two events: the first two damage, the next two fall
    // in the cooldown, and the fifth damages again. The second between events is far longer than
    // either phase and does not count.
    it.damagePeriod = 1.5f * kFrameTime;
    it.cooldownPeriod = 1.5f * kFrameTime;
  });
  for (const auto& fragment : segment->fragments) {
    saw.observer->OnEnter(fragment->Object().Get<Collider>());
    Seconds(1);
  }
  EXPECT_EQ(Look(), "11001");
}

TEST_F(BodyTest, ACounterPausesAfterItsCountAndWithoutAPauseStopsForGood) {
  for (const auto& [pause, expected] : {std::pair{1.f, "22000"}, {0.f, "11000"}}) {
    Build();
    auto& acid = MakeWeapon<DamageFragmentsWithCounter>([pause = pause](auto& it) {
      // A pause of 1 second lets the count of two run twice within the 100 frames, and the first
      // two fragments in line take it both times. A pause of 0 means no second count at all.
      it.count = 2;
      it.cooldownPeriod = pause;
    });
    for (int frame = 0; frame < 100; ++frame) {
      for (const auto& each : segment->fragments)
        acid.observer->OnStay(each->Object().Get<Collider>());
      Frames(1);
    }
    EXPECT_EQ(Look(), expected);
  }
}

}  // namespace

}  // namespace smithereens
