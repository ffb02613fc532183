#pragma once

#include <vector>

#include "core/flow/late_injection.h"
#include "engine/ragdoll/human_bone.h"

namespace smithereens {

class BodyFragment;
class BodyFragmentsMover;
class BodySegment;
class MuscleController;

// Severs a limb, with everything below it, and puts it back.
class BodyDisconnect final : public Component {
 public:
  void Validate() override;

  void Disconnect(HumanBone bone);
  void Reconnect(HumanBone bone);

  Ref<MuscleController> master;
};

// The breakable body: all the segments below it. The key R restores it.
class PuppetBody final : public LateInjectable<> {
 public:
  void Validate() override;
  void OnCreate() override;
  void Update() override;

  void IgnoreDamage(bool state);

  // Puts every fragment back, undamaged.
  void RestoreBody();

  // Destroys every fragment, also those that have left the puppet's tree.
  void DisposeBody();

  void DisconnectPart(HumanBone bone) { disconnect->Disconnect(bone); }
  void ConnectPart(HumanBone bone) { disconnect->Reconnect(bone); }

  void FragmentDetached(BodyFragment& fragment);

  Ref<BodyDisconnect> disconnect;
  std::vector<Ref<BodySegment>> segments;
  Ref<BodyFragmentsMover> fragmentsMover;
};

}  // namespace smithereens
