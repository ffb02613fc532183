/*
 * In each animation frame this takes at most one transition, advances the clip's clock and writes
 * every bound channel. A channel's value is its rest value changed by the current clip's track,
 * blended from what was shown when the clip began. Binding happens once, in the first frame that
 * has a clip, and records those rest values. Parameters only wait in a list until the transitions
 * read them, while Play switches clips at once, for transitions and outside callers alike.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"

namespace smithereens {
namespace {

Vec4 Pack(Quat q) { return {q.x, q.y, q.z, q.w}; }
// The constructor takes w first, while Pack stores it last.
Quat Unpack(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

Vec4 Read(const SceneObject& object, Channel channel) {
  if (channel == Channel::Position) return {object.LocalPosition(), 0};
  if (channel == Channel::Rotation) return Pack(object.LocalRotation());
  if (channel == Channel::Scale) return {object.LocalScale(), 0};
  return Vec4(object.IsActiveSelf() ? 1 : 0);
}

void Write(SceneObject& object, Channel channel, Vec4 value) {
  if (channel == Channel::Position) object.SetLocalPosition(value);
  if (channel == Channel::Rotation) object.SetLocalRotation(Unpack(value));
  if (channel == Channel::Scale) object.SetLocalScale(value);
  if (channel == Channel::Active) object.SetActive(value.x > 0.5f);
}

Vec4 Offset(Channel channel, Vec4 rest, Vec3 by) {
  if (channel == Channel::Position) return rest + Vec4(by, 0);
  // The order matters: with the offset on the left, it would turn about the parent's axes.
  if (channel == Channel::Rotation) return Pack(Unpack(rest) * FromEuler(by));
  if (channel == Channel::Scale) return rest * Vec4(by, 0);
  return {by, 0};
}

Vec4 Blend(Channel channel, Vec4 from, Vec4 to, float share) {
  if (share >= 1 || channel == Channel::Active) return to;
  if (channel == Channel::Rotation) return Pack(LerpRotation(Unpack(from), Unpack(to), share));
  return Lerp(from, to, share);
}

}  // namespace

void Animator::OnEnable() {
  // The clip and the parameters outlast a disable. With no blend, the first pose is taken in full.
  _time = _blend = 0;
  _frames = GetWorld().On(Phase::Animation).Subscribe([this] { Advance(); });
}

void Animator::OnDisable() { _frames.Reset(); }

void Animator::SetInteger(ParameterId id, int value) { FindParameter(id).value = value; }

// The trigger stays pending at 1 until a transition that lists it is taken or another value is
// set.
void Animator::SetTrigger(ParameterId id) { FindParameter(id) = {id, 1, true}; }

int Animator::GetInteger(ParameterId id) const {
  // Unlike FindParameter, reading adds no entry; a parameter that was never set reads as 0.
  const auto found = std::ranges::find(_parameters, id, &Parameter::id);
  return found == _parameters.end() ? 0 : found->value;
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  if (!controller) return nullptr;
  const auto found = std::ranges::find(controller->clips, name, &AnimationClip::name);
  return found == controller->clips.end() ? nullptr : &*found;
}

const AnimationClip* Animator::CurrentClip() const {
  return controller && !controller->clips.empty() ? &controller->clips[_clip] : nullptr;
}

void Animator::Play(std::string_view clip, float blend) {
  const AnimationClip* found = FindClip(clip);
  if (!found) throw Error("The animator of {} has no clip {}", Object().Name(), clip);
  // The clips lie in one vector, so the distance from its start is the index.
  _clip = found - controller->clips.data();
  _time = 0;
  _blend = blend;
  // Starting from the pose last shown, even one halfway through another blend, avoids a jump.
  for (Target& target : _targets) target.blendFrom = target.shown;
}

Animator::Parameter& Animator::FindParameter(ParameterId id) {
  const auto found = std::ranges::find(_parameters, id, &Parameter::id);
  return found != _parameters.end() ? *found : _parameters.emplace_back(Parameter{id});
}

// A track whose object this model lacks is left out.
void Animator::BindTargets() {
  _bound = true;
  const std::vector<AnimationClip>& clips = controller->clips;
  for (std::size_t clip = 0; clip < clips.size(); ++clip) {
    for (const AnimationTrack& track : clips[clip].tracks) {
      SceneObject* object = track.object.empty() ? &Object() : Object().FindChild(track.object);
      if (!object) continue;
      auto target = std::ranges::find_if(_targets, [&](const Target& each) {
        return each.object == object && each.channel == track.channel;
      });
      if (target == _targets.end()) {
        // This animator has not written the channel yet, so what it reads here is the rest pose.
        const Vec4 rest = Read(*object, track.channel);
        target = _targets.insert(target, {object, track.channel, rest, rest, rest});
        // One slot per clip; it stays null where a clip has no track for this channel.
        target->trackByClip.resize(clips.size());
      }
      // The pointer leads into the controller's own clips, so those must not be moved or resized
      // after binding.
      target->trackByClip[clip] = &track;
    }
  }
}

void Animator::Advance() {
  if (!CurrentClip()) return;
  if (!_bound) BindTargets();
  // Transitions see the clock as the last frame left it. A clip that starts here still gets this
  // frame's time.
  TakeFirstTransition();
  _time += DeltaTime() * speed;
  DropWholeLoops();
  Pose();
}

// Once the clip has played through and the blend into it is over, a whole loop more or less shows
// nothing different. Counting on, the clock would grow too coarse for a frame's time within hours.
void Animator::DropWholeLoops() {
  const AnimationClip& clip = *CurrentClip();
  // With a length of 2 and a blend of 3, settled is 3. At 5.5 a looping clip drops to 3.5, which
  // is the same point, 1.5, of its cycle. A clip that holds drops to 3, where it still counts as
  // played through and fully blended.
  const float settled = std::max(clip.length, _blend);
  if (_time < settled + clip.length) return;
  const bool wraps = clip.loops && clip.length > 0;
  _time = wraps ? settled + std::fmod(_time - settled, clip.length) : settled;
}

bool Animator::Applies(const AnimationTransition& transition) {
  const AnimationClip& clip = *CurrentClip();
  if (!transition.from.empty() && transition.from != clip.name) return false;
  if (transition.afterClip && _time < clip.length) return false;
  bool triggered = false;
  for (const AnimationCondition& condition : transition.when) {
    const Parameter& parameter = FindParameter(condition.parameter);
    if (parameter.value != condition.value) return false;
    triggered |= parameter.isTrigger;
  }
  // Without this, a transition from any state would restart its own target in every frame in which
  // its conditions hold. A trigger may restart it, since taking the transition uses the trigger
  // up.
  return triggered || !transition.from.empty() || transition.to != clip.name;
}

void Animator::TakeFirstTransition() {
  for (const AnimationTransition& transition : controller->transitions) {
    if (!Applies(transition)) continue;
    // Triggers are used up only here, once the whole transition applies; one that failed on
    // another condition leaves them pending.
    for (const AnimationCondition& condition : transition.when) {
      Parameter& parameter = FindParameter(condition.parameter);
      if (parameter.isTrigger) parameter.value = 0;
    }
    return Play(transition.to, transition.blend);
  }
}

void Animator::Pose() {
  const AnimationClip& clip = *CurrentClip();
  const bool wraps = clip.loops && clip.length > 0;
  // With a length of 2, a clock of 5 gives 1 in a looping clip and 2 in one that holds.
  const float time = wraps ? std::fmod(_time, clip.length) : std::min(_time, clip.length);
  const float share = _blend > 0 ? Eased(Ease::InOutSine, _time / _blend) : 1;
  for (Target& target : _targets) {
    if (!target.object) continue;
    const AnimationTrack* track = target.trackByClip[_clip];
    // Offsets start from the rest pose, not from the last one shown, so they do not add up over
    // the frames.
    const Vec4 goal = track ? Offset(target.channel, target.rest, track->value(time)) : target.rest;
    target.shown = Blend(target.channel, target.blendFrom, goal, share);
    Write(*target.object, target.channel, target.shown);
  }
}

}  // namespace smithereens
