#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/pose.h"
#include "engine/scene/component.h"

namespace smithereens {

class Collider;
class Joint;
class Physics;
class SolverBody;
struct SolverPart;

// Moves its object and the colliders at and below it: by simulation or, when kinematic, as told.
//
// Game code may always move or re-parent the object itself. That teleports a simulated body; a
// kinematic one sweeps there in the next step and touches what lies on the way.
//
// A body in flight (simulated, or sent on by MovePosition) ends its step in the first surface it
// meets, however fast it is, so that a contact callback finds it where it struck.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  bool IsKinematic() const { return _kinematic; }
  void SetKinematic(bool kinematic);
  void SetUseGravity(bool useGravity);

  // As of the last step or teleport. The object is drawn up to one step behind.
  Pose CurrentPose() const;
  Vec3 Position() const { return CurrentPose().position; }
  Quat Rotation() const { return CurrentPose().rotation; }
  Vec3 CenterOfMass() const;

  // Gets there during the next step. A jointed body that is given only a position swivels freely
  // about it.
  void MovePosition(Vec3 position) { _goalPosition = position; }
  void MoveRotation(Quat rotation) { _goalRotation = glm::normalize(rotation); }

  // At once, at rest, touching nothing on the way and forgetting any move.
  void Teleport(const Pose& pose);

  // The setters and pushes leave a kinematic body alone.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  void AddVelocityChange(Vec3 change) { SetVelocity(Velocity() + change); }
  void SetAngularVelocity(Vec3 radiansPerSecond);
  void AddImpulse(Vec3 impulse, Vec3 worldPoint);
  void WakeUp();

  // The two pass through each other from now on.
  void IgnoreCollision(Rigidbody& other);

  std::span<Collider* const> Colliders() const { return _colliders; }

  void OnEnable() override;
  void OnParentChanged() override;
  void OnDisable() override;

  // Read in the body's first step, and again whenever its colliders change.
  float mass = 1;
  float inertiaScale = 1;
  float drag = 0;             // Share of the velocity lost in a second.
  float angularDrag = 0.05f;  // Likewise.
  float friction = 0.8f;
  float bounciness = 0;  // Of two bodies, the bouncier decides.

 private:
  friend class Collider;
  friend class ContactTracker;
  friend class Joint;
  friend class Physics;

  // Where a flight ends in this step, in the frame of the collider it meets.
  struct Landing {
    const Collider* on = nullptr;
    Pose pose;
    bool isSolid = false;
  };

  bool IsDriven() const { return !_kinematic || _goalPosition || _goalRotation; }
  bool NeedsStep() const { return IsDriven() || _showsLag || _solver || _isStale; }
  bool Swivels() const { return !_joints.empty() && _goalPosition && !_goalRotation; }
  bool IsInFlight() const;
  void Plan();
  void RefreshSolver();
  bool CollectParts();
  void DropSolver();
  void PlanLanding();
  void BeginSolve();
  void EndSolve();
  void Land();
  void Interpolate(float share);
  void Show(const Pose& pose);
  void CatchUp();
  void ForgetPaths();
  void RebindColliders();

  Physics* _physics = nullptr;  // While enabled.
  std::vector<Collider*> _colliders;
  std::vector<Joint*> _joints;
  std::vector<Lifetime> _ignored;
  std::vector<SolverPart> _parts;
  std::unique_ptr<SolverBody> _solver;  // Only if it is simulated, solid or jointed.

  Pose _pose;
  Pose _previousPose;
  Pose _shownPose;  // What the object was last given; any other pose is game code's doing.
  std::optional<Vec3> _goalPosition;
  std::optional<Quat> _goalRotation;
  Vec3 _velocity;  // While there is no solver body; during a move, what it had before.
  Vec3 _angularVelocity;
  Vec3 _plannedVelocity;
  Landing _landing;

  bool _kinematic = false;
  bool _useGravity = true;
  bool _showsLag = false;  // Physics moved it last, so its object may be behind `_pose`.
  bool _isStale = true;    // The solver body no longer matches the settings.
};

}  // namespace smithereens
