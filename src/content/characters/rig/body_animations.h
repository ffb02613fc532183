#pragma once

#include "content/characters/proportions.h"

namespace smithereens {

class Animator;
class SceneObject;

// Seconds into the Throw animation at which the right hand lets go.
inline constexpr float kThrowReleaseTime = 0.9f;

// Gives a model's root an animator with a state for each AnimationState, entered by the integer
// "state" and the trigger "on_state_change". Those that play once return to idling by themselves.
Animator& AddBodyAnimator(SceneObject& modelRoot, const Proportions& proportions);

}  // namespace smithereens
