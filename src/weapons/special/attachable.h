#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// The bodies that a tornado can carry.
namespace smithereens {

class IPuppetInfo;
class MuscleController;
class Rigidbody;

class AttachableToTornado : public Component {
 public:
  // Takes the body out of the simulation and draws it to `parent`, which then carries it.
  void Attach(SceneObject& parent);

  // Gives it back to its old parent, or to the scene if that has gone.
  void Detach();
  void DisposeTween() { _attachTween.Kill(); }

  Ref<Rigidbody> rigidbody;

 protected:
  virtual void OnAttach() {}
  virtual void OnDetach() {}

 private:
  Tween _attachTween;
  Ref<SceneObject> _originParent;
};

// The puppet is limp while it is carried, and afterwards too if it has no health left.
class AttachablePuppet final : public AttachableToTornado {
 public:
  void Construct(IPuppetInfo& puppet) { _puppet = &puppet; }

  Ref<MuscleController> master;

 private:
  void OnAttach() override;
  void OnDetach() override;

  IPuppetInfo* _puppet = nullptr;
};

}  // namespace smithereens
