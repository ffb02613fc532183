#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/scene_object.h"

namespace smithereens {

// Poses its object and the descendants by a controller, every frame while enabled. Enabling it
// again starts the current clip over. Parameters may be set at any time.
class Animator final : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  void SetInteger(ParameterId id, int value);
  void SetBool(ParameterId id, bool value) { SetInteger(id, value ? 1 : 0); }
  void SetTrigger(ParameterId id);
  int GetInteger(ParameterId id) const;

  // Null when the controller has no such clip.
  const AnimationClip* FindClip(std::string_view name) const;
  const AnimationClip* CurrentClip() const;

  // Goes to that clip whatever the transitions say. Throws when there is none.
  void Play(std::string_view clip, float blend = 0);

  std::shared_ptr<const AnimatorController> controller;  // Set it before the first frame.
  float speed = 1;

 private:
  struct Parameter {
    ParameterId id;
    int value = 0;
    bool isTrigger = false;
  };

  // One channel of one object that some clip animates. A rotation is a quaternion's four numbers.
  struct Target {
    Ref<SceneObject> object;
    Channel channel;
    Vec4 rest;
    Vec4 shown;
    Vec4 blendFrom;
    std::vector<const AnimationTrack*> trackByClip;
  };

  Parameter& FindParameter(ParameterId id);
  void BindTargets();
  void Advance();
  void DropWholeLoops();
  bool Applies(const AnimationTransition& transition);
  void TakeFirstTransition();
  void Pose();

  Subscription _frames;
  std::vector<Parameter> _parameters;
  std::vector<Target> _targets;
  bool _bound = false;
  std::size_t _clip = 0;
  float _time = 0;   // Seconds in the current clip: past its first loop and blend, within one more.
  float _blend = 0;  // Seconds that the blend into the current clip takes.
};

}  // namespace smithereens
