/*
 * Declares the body animations as recipes: each function takes a character's proportions and
 * returns a length, a loop flag and a function from a time in seconds to a pose, so nothing is
 * stored frame by frame.
 */
#pragma once

#include <functional>

#include "content/characters/proportions.h"
#include "engine/ragdoll/body_pose.h"

namespace smithereens {

// One body animation as a formula: the pose at each second.
struct BodyMotion {
  float length;
  bool loops;
  std::function<BodyPose(float)> pose;
};

BodyMotion IdleMotion(const Proportions& proportions);
BodyMotion GetUpMotion(const Proportions& proportions);
BodyMotion WalkMotion(const Proportions& proportions);
BodyMotion WavingMotion(const Proportions& proportions);
BodyMotion RunMotion(const Proportions& proportions);
BodyMotion ElectricityMotion(const Proportions& proportions);
BodyMotion ThrowMotion(const Proportions& proportions);
BodyMotion ScreamMotion(const Proportions& proportions);

}  // namespace smithereens
