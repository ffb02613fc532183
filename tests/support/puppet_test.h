#pragma once

#include "engine/ragdoll/muscle_controller.h"
#include "puppet/body/body_segment.h"
#include "puppet/body/puppet_body.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "support/game_test.h"
#include "weapons/cameras/camera_services.h"

namespace smithereens {

// A test that begins at the first playable frame of a fresh profile.
class PuppetTest : public GameTest {
 protected:
  void SetUp() override {
    game.Launch();
    game.Run("start");
  }

  PuppetRoot& Puppet() { return *game.Get<IPuppetInfo>().Root(); }
  float Health() { return game.Get<IPuppetHealth>().Health(); }
  Vec3 PositionOf(HumanBone bone) { return Puppet().Master().Body(bone).CenterOfMass(); }

  BodySegment& Segment(HumanBone bone) {
    const MuscleController& master = Puppet().Master();
    return *master.muscles[master.MuscleIndex(bone)].target->FindInChildren<BodySegment>();
  }

  // Where a finger would touch that point of the scene.
  Vec2 PlaceOf(Vec3 point) {
    return game.PlaceOf(game.Get<ICameraService>().Main().WorldToScreen(point));
  }

  bool IsStanding() {
    return Puppet().Master().GetBalance() == MuscleController::Balance::Standing;
  }

  // Breaks fragments off, within this frame, until the health is no more than that.
  void BreakDownTo(float health) {
    for (const auto& segment : Puppet().Body().segments) {
      while (Health() > health && segment->TryDamageClosestFragment({}, true)) continue;
    }
  }
};

}  // namespace smithereens
