#pragma once

#include "engine/scene/component.h"

namespace smithereens {

class Animator;

// The body's animations. The animator's controller knows them by these numbers.
enum class AnimationState { Idle, GetUp, Walk, Waving, Run, Electricity, Throw, Scream };

// Chooses the animation that the body plays.
class PuppetAnimator final : public Component {
 public:
  AnimationState State() const { return _state; }

  // Unless forced, asking for the current state does nothing.
  void SetState(AnimationState state, bool forced = false);
  void SetAnimator(Ref<Animator> newAnimator) { animator = newAnimator; }

  Event<AnimationState> OnStateChange;

  Ref<Animator> animator;

 private:
  AnimationState _state = AnimationState::Idle;
};

}  // namespace smithereens
