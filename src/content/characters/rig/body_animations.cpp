/*
 * Turns the body motions into animator clips and wires up the transitions between them. A clip has
 * one rotation track for each bone and one position track for the hips, all reading the same pose
 * through a shared sampler. A state is entered by its number together with the trigger, and a clip
 * that does not loop goes back to Idle when it ends.
 */
#include "content/characters/rig/body_animations.h"

#include "content/characters/rig/body_motions.h"
#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "puppet/behaviours/puppet_animator.h"

namespace smithereens {
namespace {

struct BodyState {
  AnimationState state;
  const char* name;
  BodyMotion (*motion)(const Proportions&);
  float blend = 0.2f;  // Seconds to enter it.
};

// Transitions refer to clips by these names, so they must differ, and "Idle" must stay among them
// for finished clips to return to.
constexpr BodyState kStates[] = {
    {AnimationState::Idle, "Idle", IdleMotion, 0.25f},
    {AnimationState::GetUp, "GetUp", GetUpMotion},
    {AnimationState::Walk, "Walk", WalkMotion},
    {AnimationState::Waving, "Waving", WavingMotion},
    {AnimationState::Run, "Run", RunMotion},
    {AnimationState::Electricity, "Electricity", ElectricityMotion, 0.05f},
    {AnimationState::Throw, "Throw", ThrowMotion},
    {AnimationState::Scream, "Scream", ScreamMotion, 0.1f},
};

// Works a motion out once for all the tracks that ask about the same moment.
class Sampler {
 public:
  explicit Sampler(BodyMotion motion) : _motion(std::move(motion)) {}

  const BodyPose& At(float time) {
    // Starting from -1 makes the first request at 0 or later work out a pose. The reference
    // returned shows that pose only until a request for another moment overwrites it.
    if (time != _time) _pose = _motion.pose(_time = time);
    return _pose;
  }

 private:
  BodyMotion _motion;
  float _time = -1;
  BodyPose _pose;
};

AnimationClip MakeClip(const char* name, const BodyMotion& motion, const RigLayout& rig) {
  AnimationClip clip{name, motion.length, motion.loops};
  const auto sampler = std::make_shared<Sampler>(motion);
  for (const RigPart& part : rig) {
    const auto turn = [sampler, bone = part.part](float time) {
      const BodyPose& pose = sampler->At(time);
      // The hips' tilt is already a rotation, while the other bones hold joint angles that need
      // converting first.
      return ToEuler(bone == BodyPart::Hips ? pose.tilt : Joint::ToRotation(pose[bone]));
    };
    clip.tracks.push_back({std::string(part.name), Channel::Rotation, turn});
  }
  const auto shift = [sampler](float time) { return sampler->At(time).shift; };
  clip.tracks.push_back({std::string(rig.front().name), Channel::Position, shift});
  return clip;
}

}  // namespace

Animator& AddBodyAnimator(SceneObject& modelRoot, const Proportions& proportions) {
  const auto controller = std::make_shared<AnimatorController>();
  const RigLayout rig = LayOutRig(proportions);
  for (const BodyState& each : kStates) {
    controller->clips.push_back(MakeClip(each.name, each.motion(proportions), rig));
    // The trigger keeps a "state" that still holds Throw from starting it again after the return
    // to Idle.
    controller->transitions.push_back(
        {.to = each.name,
         .when = {{"state", static_cast<int>(each.state)}, {"on_state_change"}},
         .blend = each.blend});
  }
  for (const AnimationClip& clip : controller->clips) {
    if (clip.loops) continue;
    controller->transitions.push_back(
        {.from = clip.name, .to = "Idle", .blend = 0.25f, .afterClip = true});
  }

  auto& animator = modelRoot.Add<Animator>();
  animator.controller = controller;
  return animator;
}

}  // namespace smithereens
