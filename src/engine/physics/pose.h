#pragma once

#include "engine/base/math.h"

namespace smithereens {

class SceneObject;

// A place and an orientation, without scale.
struct Pose {
  Vec3 position;
  Quat rotation;

  Vec3 operator*(Vec3 local) const { return position + rotation * local; }
  Pose operator*(const Pose& local) const {
    return {*this * local.position, glm::normalize(rotation * local.rotation)};
  }

  Pose Inverse() const {
    const Quat back = glm::conjugate(rotation);
    return {back * -position, back};
  }
};

Pose WorldPose(const SceneObject& object);
void SetWorldPose(SceneObject& object, const Pose& pose);
Pose LerpPose(const Pose& from, const Pose& to, float share);

// Equal but for rounding.
bool AlmostEqual(Vec3 a, Vec3 b);
bool AlmostEqual(Quat a, Quat b);
bool AlmostEqual(const Pose& a, const Pose& b);

// The shortest turn between two orientations: its axis times its angle in radians.
Vec3 TurnBetween(Quat from, Quat to);

}  // namespace smithereens
