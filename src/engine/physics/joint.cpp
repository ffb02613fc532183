/*
 * Links two Rigidbodies through a solver joint that exists only while both can use it. The pose
 * between them at the first enabling becomes the zero from which angles count. SetMotor only
 * stores its values, and Refresh passes them on.
 */
#include "engine/physics/joint.h"

#include "engine/physics/bullet/solver.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace smithereens {

Joint::Joint() = default;
Joint::~Joint() = default;

Quat Joint::ToRotation(Vec3 angles) { return Quat(angles); }
Vec3 Joint::ToAngles(Quat rotation) { return glm::eulerAngles(rotation); }

Vec3 Joint::Angles() const {
  // The rotation the body would have at zero angles; what remains beyond it is the bend.
  const Quat rest = connectedBody->Rotation() * _restPose->rotation;
  return ToAngles(glm::conjugate(rest) * _body->Rotation());
}

void Joint::SetMotor(Vec3 speed, float torque) {
  _motorSpeed = speed;
  _motorTorque = torque;
}

void Joint::OnEnable() {
  _body = Object().Get<Rigidbody>();
  // Taken once only, so a joint enabled again while bent keeps its old zero.
  if (!_restPose) _restPose = WorldPose(connectedBody->Object()).Inverse() * WorldPose(Object());
  for (Rigidbody* body : {_body.Get(), connectedBody.Get()}) {
    if (!body) continue;
    body->_joints.push_back(this);
    body->_isStale = true;
  }
  GetWorld().System<Physics>()._joints.push_back(this);
}

void Joint::OnDisable() {
  _solver.reset();
  for (Rigidbody* body : {_body.Get(), connectedBody.Get()}) {
    if (body) std::erase(body->_joints, this);
  }
  std::erase(GetWorld().System<Physics>()._joints, this);
}

bool Joint::Holds() const {
  // Between two kinematic bodies a joint would have nothing to move.
  return !_severed && _body && connectedBody && _body->_solver && connectedBody->_solver &&
         !(_body->IsKinematic() && connectedBody->IsKinematic());
}

bool Joint::IsHauled() const {
  return Holds() && (_body->IsKinematic() || connectedBody->IsKinematic());
}

void Joint::Refresh(bool hauled) {
  if (!Holds()) return _solver.reset();
  if (!_solver) {
    // Limits are read only here, so a change to them waits for the next solver joint.
    _solver = std::make_unique<SolverJoint>(*connectedBody->_solver, *_body->_solver, *_restPose,
                                            lowLimit, highLimit);
  }
  _solver->Drive(_motorSpeed, _motorTorque, hauled);
}

}  // namespace smithereens
