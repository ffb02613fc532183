#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/physics/bullet/convex_shape.h"
#include "engine/scene/layer_mask.h"

class btCompoundShape;
class btGeneric6DofSpring2Constraint;
class btRigidBody;

namespace smithereens {

class SolverBody;

// Bullet's world. It keeps solid things apart and joints together, and reports nothing.
class Solver {
 public:
  explicit Solver(Vec3 gravity);
  ~Solver();

  // `left` is the time from the start of this substep to the end of the step.
  void Substep(float seconds, float left);

 private:
  friend class SolverBody;
  friend class SolverJoint;

  struct Native;

  std::unique_ptr<Native> _native;
  std::vector<SolverBody*> _kinematicBodies;
};

// One solid collider, seen from its body.
struct SolverPart {
  std::shared_ptr<ConvexShape> shape;
  Pose pose;
};

struct SolverSettings {
  enum class Kind { Static, Kinematic, Dynamic };

  Kind kind = Kind::Static;
  LayerMask layers;
  LayerMask solidTo;
  Lifetime identity;
  std::vector<Lifetime> ignored;
  float mass = 1;
  float inertiaScale = 1;
  float drag = 0;
  float angularDrag = 0;
  float friction = 0.8f;
  float bounciness = 0;
  bool useGravity = true;
};

// A body in the solver. Its parts and settings are fixed: to change them, make another.
class SolverBody {
 public:
  SolverBody(Solver& solver, std::span<const SolverPart> parts, SolverSettings settings,
             const Pose& pose);
  ~SolverBody();

  const SolverSettings& Settings() const { return _settings; }
  Pose GetPose() const;
  Vec3 CenterOfMass() const;
  void Place(const Pose& pose);

  // For a kinematic body: where the step takes it. What it touches feels `speedLimit` at most. If
  // it `swivels`, its joints decide its rotation, which turns it about its origin.
  void Steer(const Pose& goal, float seconds, float speedLimit, bool swivels);

  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 velocity);
  void AddImpulse(Vec3 impulse, Vec3 worldPoint);
  void WakeUp();

 private:
  friend class Solver;
  friend class SolverJoint;

  void Advance(float seconds, float left);

  Solver& _solver;
  SolverSettings _settings;
  std::vector<SolverPart> _parts;
  std::unique_ptr<btCompoundShape> _compound;
  std::unique_ptr<btRigidBody> _native;
  Pose _massFrame;  // Bullet's frame for the body, seen from ours.
  Vec3 _inverseInertia;
  Pose _goal;
  Vec3 _haul;  // The velocity of a kinematic body's origin, on its way to the goal.
  bool _swivels = false;
};

// A joint in the solver. It must go before either of its bodies does.
class SolverJoint {
 public:
  SolverJoint(SolverBody& parent, SolverBody& child, const Pose& restPose, Vec3 low, Vec3 high);
  ~SolverJoint();

  void Drive(Vec3 speed, float torque, bool hauled);

 private:
  void WakeBodies();

  Solver& _solver;
  std::unique_ptr<btGeneric6DofSpring2Constraint> _native;
};

}  // namespace smithereens
