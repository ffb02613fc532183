/*
 * Checks the components that act on contacts and damage: layer masks, cooldowns, periods, delays
 * and haptics. No physics is involved: a test raises the observers' events itself, with objects on
 * a chosen layer, and moves the clock between them. Small subclasses count or record what the
 * components do. Make builds an action with its observers and steps one frame to start it, and On
 * and ColliderOn supply what it touches.
 */
#include "weapons/contacts/contact_actions.h"

#include "services/vibration/vibration_controller.h"
#include "support/world_test.h"
#include "weapons/contacts/damage_actions.h"
#include "weapons/effects/reward_effects.h"
#include "weapons/ranged/impacts.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

constexpr int kTargetLayer = 9;

struct CountsEntries final : DoAfterCollisionWithCooldown {
  void AfterCollisionWithCooldown(const Collision&) override { ++count; }
  int count = 0;
};

struct CountsTriggerStays final : DoWhileTriggerStayWithCooldown {
  void WhileTriggerStayWithCooldown(Collider&) override { ++count; }
  int count = 0;
};

struct CountsStays final : DoWhileCollisionWithPeriod {
  void WhileCollisionWithCooldown(const Collision&) override { ++count; }
  int count = 0;
};

// Only single haptics are counted. Vibration is reported as enabled, so that no caller has cause
// to hold back.
struct CountsHaptics final : IVibrationController {
  void Haptic(HapticPresetType) override { ++count; }
  void SetVibrationState(bool) override {}
  bool IsVibrationEnabled() const override { return true; }
  void ContinuousHaptic(float, float, float) override {}
  int count = 0;
};

struct RecordsDamage final : DoAfterDamageWithDelay {
  void OnDamage(Vec3 position) override { xs.push_back(position.x); }
  std::vector<float> xs;
};

class ContactActionsTest : public WorldTest {
 protected:
  // A started action whose observers are on a child.
  template <class Action>
  Action& Make(std::function<void(Action&)> describe) {
    SceneObject& weapon = world.Instantiate([&](SceneObject& root) {
      SceneObject& blade = root.AddChild("Blade");
      blade.Add<CollisionObserver>();
      blade.Add<TriggerObserver>();
      auto& action = root.Add<Action>();
      action.layerMask = LayerMask::Of(kTargetLayer);
      // The test's settings are made while the object is still being built, before the action
      // starts, since some of them, such as a cooldown from the start, matter from that moment.
      describe(action);
    });
    // The action starts in this frame. Until then its `observer` may not be used.
    Frames(1);
    return weapon.Get<Action>();
  }

  Collision On(int layer) {
    // A new object for each contact, so a cooldown seen across contacts belongs to the action and
    // not to the object touched.
    SceneObject& other = world.CreateObject("Other");
    other.SetLayer(layer);
    return {.object = other};
  }

  Collider& ColliderOn(int layer) {
    SceneObject& other = world.CreateObject("Other");
    other.SetLayer(layer);
    return other.Add<SphereCollider>();
  }
};

TEST_F(ContactActionsTest, OnlyContactsInTheMaskActAndStartTheCooldown) {
  auto& entries = Make<CountsEntries>([](auto& each) { each.cooldown = 0.5f; });
  auto& stays = Make<CountsTriggerStays>([](auto& each) { each.cooldown = 0.5f; });
  std::vector<int> entryCounts;
  std::vector<int> stayCounts;
  // Contacts come at about 0, 0.3, 0.6 and 0.9 seconds. The first is outside the mask and starts
  // no cooldown, so the one at 0.3 acts. At 0.6 only 0.3 of the 0.5 seconds have passed, and at
  // 0.9 the action is free again.
  for (const int layer : {0, kTargetLayer, kTargetLayer, kTargetLayer}) {
    entries.observer->OnEnter(On(layer));
    stays.observer->OnStay(ColliderOn(layer));
    entryCounts.push_back(entries.count);
    stayCounts.push_back(stays.count);
    Seconds(0.3f);
  }
  EXPECT_THAT(entryCounts, ElementsAre(0, 1, 1, 2));
  EXPECT_EQ(stayCounts, entryCounts);
}

TEST_F(ContactActionsTest, ACooldownFromTheStartHoldsBackTheFirstAction) {
  auto& action = Make<CountsEntries>([](auto& each) {
    each.cooldown = 0.5f;
    // The wait counts from the action's start, in Make, so a contact straight afterwards is
    // refused though nothing has acted yet.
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
    // Half frames keep both limits away from a frame's own time, where rounding could tip the
    // result. Contacts at frames 0 to 3 lie within 3.5 frames and act. Frame 4 is past them and
    // begins the pause, which lasts until 6.5, so frame 7 acts again.
    each.period = 3.5f * kFrameTime;
    each.cooldown = 2.5f * kFrameTime;
  });
  std::string acted;
  for (int frame = 0; frame < 12; ++frame) {
    action.observer->OnStay(On(kTargetLayer));
    // Reads the count and clears it, so that each character tells of one frame alone.
    acted += std::exchange(action.count, 0) ? 'x' : '.';
    Frames(1);
  }
  EXPECT_EQ(acted, "xxxx...xxxx.");
}

TEST_F(ContactActionsTest, AHapticOnContactCanBeSpentOnTheFirst) {
  for (const bool onlyOnce : {false, true}) {
    CountsHaptics haptics;
    auto& action = Make<VibrateAfterCollision>([&](auto& each) {
      // The component that vibrates is put on a child and given the counting controller while the
      // weapon is being built, so it is there when the action starts. `template` is needed because
      // the type of `each` is a parameter.
      each.Object().AddChild("Motor").template Add<VibrationComponent>().Construct(haptics);
      each.onlyOnce = onlyOnce;
    });
    const Ref<CollisionObserver> observer = action.observer;  // The action may be gone.
    for (int contact = 0; contact < 3; ++contact) {
      observer->OnEnter(On(kTargetLayer));
      Frames(1);
    }
    EXPECT_EQ(haptics.count, onlyOnce ? 1 : 3) << "only once: " << onlyOnce;
  }
}

TEST_F(ContactActionsTest, AHapticCanComeAtTheStartOrAtARateWhileAContactLasts) {
  CountsHaptics haptics;
  world.Instantiate([&](SceneObject& root) {
    root.AddChild("Motor").Add<VibrationComponent>().Construct(haptics);
    root.Add<VibrateOnStart>();
  });
  Frames(1);
  EXPECT_EQ(haptics.count, 1);

  auto& action = Make<VibrateWhileCollision>([&](auto& each) {
    each.Object().AddChild("Motor").template Add<VibrationComponent>().Construct(haptics);
    // The clock stands still in the loop below, so it is the contacts that use up the cooldown, a
    // fixed step each. After step 0, the contacts leave 1.5, 0.5 and then less than nothing, which
    // would let step 3 act. That one is outside the mask, so step 4 acts in its place, and step 7
    // after three more contacts.
    each.cooldown = 2.5f * kFixedStep;
  });
  // The haptic at the start has been counted already.
  haptics.count = 0;
  std::string felt;
  for (int step = 0; step < 9; ++step) {
    action.observer->OnStay(On(step == 3 ? 0 : kTargetLayer));
    felt += std::exchange(haptics.count, 0) ? 'x' : '.';
  }
  EXPECT_EQ(felt, "x...x..x.");
}

TEST_F(ContactActionsTest, EachDamageIsAnsweredAfterADelayOfItsOwn) {
  SceneObject& weapon = world.Instantiate([](SceneObject& root) {
    root.Add<DamageEvent>();
    root.Add<RecordsDamage>().delay = 1;
  });
  Frames(1);
  // Fired at 0, 0.55 and 1.1 seconds, the damages are due an answer at 1, 1.55 and 2.1. The loop
  // ends at 1.65, so the third is still waiting. A single delay restarted by each damage would
  // have answered none.
  for (const float x : {1.f, 2.f, 3.f}) {
    weapon.Get<DamageEvent>().Fire({x, 0, 0});
    Seconds(0.55f);
  }
  EXPECT_THAT(weapon.Get<RecordsDamage>().xs, ElementsAre(1, 2));
}

TEST_F(ContactActionsTest, ADamageRemovesItsTargetAfterTheDelay) {
  SceneObject& weapon = world.Instantiate([](SceneObject& root) {
    root.Add<DamageEvent>();
    auto& removal = root.Add<DestroyAfterDamageWithDelay>();
    removal.delay = 1;
    removal.target = root.AddChild("Shell");
  });
  Frames(1);
  const Ref<SceneObject> shell = weapon.FindChild("Shell");
  weapon.Get<DamageEvent>().Fire({});
  // Looked at on both sides of the delay of 1: at 0.9 seconds the target remains, and at 1.1 it is
  // gone.
  Seconds(0.9f);
  EXPECT_TRUE(shell);
  Seconds(0.2f);
  EXPECT_FALSE(shell);
}

TEST_F(ContactActionsTest, ASpecificObserverReportsOnlyBodiesOfItsKind) {
  auto& observer = world.CreateObject("Sensor").Add<TriggerObserver>();
  SpecificTriggerObserver<DamageEvent> specific(observer);
  // Initialize joins it to the plain observer's events, and Dispose, at the end, parts them again.
  specific.Initialize();
  int entries = 0;
  const Subscription counting = specific.OnEnter.Subscribe([&](DamageEvent&) { ++entries; });

  const auto enter = [&](bool hasBody, bool isOfKind) {
    SceneObject& other = world.Instantiate([=](SceneObject& root) {
      if (hasBody) root.Add<Rigidbody>();
      if (isOfKind) root.Add<DamageEvent>();
      // The collider sits on a child, as the shapes of a body often do, so the component asked for
      // has to be found through the body and not on the collider's own object.
      root.AddChild("Shape").Add<SphereCollider>();
    });
    observer.OnEnter(*other.FindInChildren<Collider>());
    return std::exchange(entries, 0);
  };
  EXPECT_EQ(enter(true, true), 1);
  // Neither a body without the component nor the component without a body is reported. The counts
  // can't be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(enter(true, false) + enter(false, true), 0);
  specific.Dispose();
  EXPECT_EQ(enter(true, true), 0);
}

}  // namespace

}  // namespace smithereens
