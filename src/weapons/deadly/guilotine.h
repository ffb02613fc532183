#pragma once

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "weapons/deadly/deadly_interactive_object.h"

namespace smithereens {

class PuppetDeathCommand;
class PuppetRestoreCommand;
class PuppetRoot;

class GuilotineView final : public Component {
 public:
  void PlayArrivalAnimation() { guilotineAnimator->SetTrigger(_arriveTriggerHash); }
  void PlayBladeDownAnimation() { guilotineAnimator->SetTrigger(_downTriggerHash); }
  void PlayBladeUpAnimation() { guilotineAnimator->SetTrigger(_upTriggerHash); }

  Ref<Animator> guilotineAnimator;

 private:
  ParameterId _arriveTriggerHash = "arrive";
  ParameterId _downTriggerHash = "down";
  ParameterId _upTriggerHash = "up";
};

// On the key G: carries the puppet to the block, beheads it, and revives it 3 seconds later.
class Guilotine final : public DeadlyInteractiveObject {
 public:
  void Construct(PuppetDeathCommand& deathCommand, PuppetRestoreCommand& restoreCommand);
  void Start() override;
  void Update() override;

  // Does nothing while a sequence runs, or without a living puppet.
  void Apply() override;
  bool IsRunning() const { return _sequence.IsActive(); }

  Ref<GuilotineView> view;
  Ref<SceneObject> puppetPosition;  // Where the puppet's feet lie, and how it is turned.

 private:
  Tween Placement();
  void Behead();
  void Finish();

  PuppetDeathCommand* _deathCommand = nullptr;
  PuppetRestoreCommand* _restoreCommand = nullptr;
  Ref<PuppetRoot> _victim;
  Tween _sequence;
};

}  // namespace smithereens
