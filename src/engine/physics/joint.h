#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace smithereens {

class SolverJoint;

// A motorised ball joint between its object's body and another, at its object's origin.
//
// Its angles are radians about its object's axes, applied X, then Y, then Z, and zero as the two
// bodies stand when it is first enabled. Y must stay within a quarter turn, so make it the twist.
class Joint final : public Component {
 public:
  Joint();
  ~Joint() override;

  static Quat ToRotation(Vec3 angles);
  static Vec3 ToAngles(Quat rotation);

  Vec3 Angles() const;

  // Where its body is at zero angles, seen from the connected body.
  const Pose& RestPose() const { return *_restPose; }

  // Turns at `speed` radians a second, as far as `torque` on each axis allows.
  void SetMotor(Vec3 speed, float torque);

  // A severed joint holds nothing, and can be mended.
  bool IsSevered() const { return _severed; }
  void SetSevered(bool severed) { _severed = severed; }

  void OnEnable() override;
  void OnDisable() override;

  Ref<Rigidbody> connectedBody;
  Vec3 lowLimit;
  Vec3 highLimit;

 private:
  friend class Physics;
  friend class Rigidbody;

  bool Holds() const;
  bool IsHauled() const;
  void Refresh(bool hauled);

  Ref<Rigidbody> _body;
  std::optional<Pose> _restPose;
  std::unique_ptr<SolverJoint> _solver;
  Vec3 _motorSpeed;
  float _motorTorque = 0;
  bool _severed = false;
};

}  // namespace smithereens
