#include "weapons/contacts/contact_actions.h"

#include "support/world_test.h"
#include "weapons/contacts/damage_actions.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

constexpr int kTargetLayer = 9;

struct CountsEntries final : DoAfterCollisionWithCooldown {
  void AfterCollisionWithCooldown(const Collision&) override { ++count; }
  int count = 0;
};

struct CountsStays final : DoWhileCollisionWithPeriod {
  void WhileCollisionWithCooldown(const Collision&) override { ++count; }
  int count = 0;
};

struct RecordsDamage final : DoAfterDamageWithDelay {
  void OnDamage(Vec3 position) override { xs.push_back(position.x); }
  std::vector<float> xs;
};

class ContactActionsTest : public WorldTest {
 protected:
  // A started action whose observer is on a child.
  template <class Action>
  Action& Make(std::function<void(Action&)> describe) {
    SceneObject& weapon = world.Instantiate([&](SceneObject& root) {
      root.AddChild("Blade").Add<CollisionObserver>();
      auto& action = root.Add<Action>();
      action.layerMask = LayerMask::Of(kTargetLayer);
      describe(action);
    });
    Frames(1);
    return weapon.Get<Action>();
  }

  Collision On(int layer) {
    SceneObject& other = world.CreateObject("Other");
    other.SetLayer(layer);
    return {.object = other};
  }
};

TEST_F(ContactActionsTest, OnlyContactsInTheMaskActAndStartTheCooldown) {
  auto& action = Make<CountsEntries>([](auto& each) { each.cooldown = 0.5f; });
  std::vector<int> counts;
  for (const int layer : {0, kTargetLayer, kTargetLayer, kTargetLayer}) {
    action.observer->OnEnter(On(layer));
    counts.push_back(action.count);
    Seconds(0.3f);
  }
  EXPECT_THAT(counts, ElementsAre(0, 1, 1, 2));
}

TEST_F(ContactActionsTest, ACooldownFromTheStartHoldsBackTheFirstAction) {
  auto& action = Make<CountsEntries>([](auto& each) {
    each.cooldown = 0.5f;
    each.cooldownFromStart = true;
  });
  action.observer->OnEnter(On(kTargetLayer));
  EXPECT_EQ(action.count, 0);
  Seconds(0.5f);
  action.observer->OnEnter(On(kTargetLayer));
  EXPECT_EQ(action.count, 1);
}

TEST_F(ContactActionsTest, ALastingContactActsForAPeriodThenPauses) {
  auto& action = Make<CountsStays>([](auto& each) {
    each.period = 3.5f * kFrameTime;
    each.cooldown = 2.5f * kFrameTime;
  });
  std::string acted;
  for (int frame = 0; frame < 12; ++frame) {
    action.observer->OnStay(On(kTargetLayer));
    acted += std::exchange(action.count, 0) ? 'x' : '.';
    Frames(1);
  }
  EXPECT_EQ(acted, "xxxx...xxxx.");
}

TEST_F(ContactActionsTest, EachDamageIsAnsweredAfterADelayOfItsOwn) {
  SceneObject& weapon = world.Instantiate([](SceneObject& root) {
    root.Add<DamageEvent>();
    root.Add<RecordsDamage>().delay = 1;
  });
  Frames(1);
  for (const float x : {1.f, 2.f, 3.f}) {
    weapon.Get<DamageEvent>().Fire({x, 0, 0});
    Seconds(0.55f);
  }
  EXPECT_THAT(weapon.Get<RecordsDamage>().xs, ElementsAre(1, 2));
}

TEST_F(ContactActionsTest, ASpecificObserverReportsOnlyBodiesOfItsKind) {
  auto& observer = world.CreateObject("Sensor").Add<TriggerObserver>();
  SpecificTriggerObserver<DamageEvent> specific(observer);
  specific.Initialize();
  int entries = 0;
  const Subscription counting = specific.OnEnter.Subscribe([&](DamageEvent&) { ++entries; });

  const auto enter = [&](bool hasBody, bool isOfKind) {
    SceneObject& other = world.Instantiate([=](SceneObject& root) {
      if (hasBody) root.Add<Rigidbody>();
      if (isOfKind) root.Add<DamageEvent>();
      root.AddChild("Shape").Add<SphereCollider>();
    });
    observer.OnEnter(*other.FindInChildren<Collider>());
    return std::exchange(entries, 0);
  };
  EXPECT_EQ(enter(true, true), 1);
  EXPECT_EQ(enter(true, false) + enter(false, true), 0);
  specific.Dispose();
  EXPECT_EQ(enter(true, true), 0);
}

}  // namespace

}  // namespace smithereens
