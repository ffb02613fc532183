/*
 * Raises a trigger's enter event by hand on the puppet's chest and checks that the chest moves the
 * way the pusher faces.
 */
#include "core/helpers/layers.h"
#include "engine/physics/collider.h"
#include "support/puppet_test.h"
#include "weapons/contacts/observers.h"
#include "weapons/effects/body_effects.h"

namespace smithereens {
namespace {

using PushTest = PuppetTest;

TEST_F(PushTest, ATriggerPushesThePuppetTheWayItFaces) {
  SceneObject& pusher = game.GetWorld().Instantiate([](SceneObject& root) {
    root.Add<TriggerObserver>();
    root.Add<PushPuppetOnTriggerEnter>().layerMask = LayerMaskUtility::PuppetBody();
  });
  // Turned to the right, so that the push can be told apart from one along the default forward z.
  pusher.SetForward(kRight);
  game.Step();

  const Vec3 before = PositionOf(HumanBone::Chest);
  Rigidbody& chest = Puppet().Master().Body(HumanBone::Chest);
  pusher.Get<TriggerObserver>().OnEnter(*chest.Object().FindInChildren<Collider>());
  game.Wait(0.25);
  const Vec3 moved = PositionOf(HumanBone::Chest) - before;
  EXPECT_GT(moved.x, 0.1f);
  EXPECT_GT(moved.x, 2 * std::abs(moved.z));
}

}  // namespace
}  // namespace smithereens
