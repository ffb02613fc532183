#include "weapons/deadly/follow_lamp.h"

#include "engine/physics/rigidbody.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "weapons/effects/movement.h"

namespace smithereens {

void FollowLamp::Start() {
  Listen(_puppetInfo->OnPuppetChanged, [this] { Retarget(); });
  Retarget();  // The level's first puppet was made before anything started.
}

void FollowLamp::Retarget() {
  if (const PuppetPhysicRoot* root = _puppetInfo->PhysicRoot()) {
    followComponent->Target = root->RootRigidbody().Object();
  }
}

}  // namespace smithereens
