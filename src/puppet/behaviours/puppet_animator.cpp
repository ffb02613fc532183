/*
 * Hands a state to the Animator as a number, set before the trigger so that the transition sees
 * the new value.
 */
#include "puppet/behaviours/puppet_animator.h"

#include "engine/animation/animator.h"

namespace smithereens {

void PuppetAnimator::SetState(AnimationState state, bool forced) {
  if (state == _state && !forced) return;
  _state = state;
  animator->SetInteger("state", static_cast<int>(state));
  animator->SetTrigger("on_state_change");
  OnStateChange(state);
}

}  // namespace smithereens
