/*
 * Keeps a body's object, its solver body and its colliders in agreement through each step. Plan
 * takes in what game code did and rebuilds the solver body if needed, PlanLanding looks for the
 * first surface ahead, BeginSolve hands over the goals and EndSolve reads the result back; Land
 * then settles a body that met something. `_pose` is the physical truth and `_shownPose` what the
 * object was last given, and comparing the object with the latter reveals moves by game code.
 * Between steps, Interpolate draws the object between the last two poses.
 */
#include "engine/physics/rigidbody.h"

#include <utility>

#include "engine/physics/bullet/solver.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

constexpr float kFlightSpeed = 2.5f;  // Anything slower cannot skip a surface.
constexpr float kGraze = 0.004f;      // How far a flight enters a solid, for the solver to see it.
constexpr float kBite = 0.12f;        // How far it enters anything else.
constexpr float kShoveSpeed = 10;     // The fastest that a kinematic body knocks another away.
constexpr float kHaulSpeed = 100;

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool kinematic) {
  if (kinematic == _kinematic) return;
  CatchUp();
  // This saves the solver's velocities into the fields, so it must come before they are zeroed.
  DropSolver();
  _kinematic = kinematic;
  if (kinematic) _velocity = _angularVelocity = Vec3(0);
  _goalPosition.reset();
  _goalRotation.reset();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (useGravity != std::exchange(_useGravity, useGravity)) _isStale = true;
}

Pose Rigidbody::CurrentPose() const {
  const Pose object = WorldPose(Object());
  if (!_showsLag) return object;
  // Position and rotation are judged separately. With the object last shown at x = 1.5 and `_pose`
  // at 2, an untouched object answers 2, while one that game code put at 7 answers 7.
  return {AlmostEqual(object.position, _shownPose.position) ? _pose.position : object.position,
          AlmostEqual(object.rotation, _shownPose.rotation) ? _pose.rotation : object.rotation};
}

Vec3 Rigidbody::CenterOfMass() const { return _solver ? _solver->CenterOfMass() : Position(); }

void Rigidbody::Teleport(const Pose& pose) {
  _goalPosition.reset();
  _goalRotation.reset();
  _showsLag = false;
  _pose = pose;
  Show(pose);
  ForgetPaths();
  if (_solver) _solver->Place(pose);
  SetVelocity(Vec3(0));
  SetAngularVelocity(Vec3(0));
}

Vec3 Rigidbody::Velocity() const {
  if (_solver) return _solver->Velocity();
  if (!_kinematic) return _velocity;
  return _showsLag ? _plannedVelocity : Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
  if (_kinematic) return;
  _solver ? _solver->SetVelocity(velocity) : void(_velocity = velocity);
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
  if (_kinematic) return;
  _solver ? _solver->SetAngularVelocity(radiansPerSecond)
          : void(_angularVelocity = radiansPerSecond);
}

void Rigidbody::AddImpulse(Vec3 impulse, Vec3 worldPoint) {
  if (_kinematic) return;
  // Without a solver body the point has no effect: an impulse of 6 on a mass of 2 adds 3 to the
  // velocity and no spin.
  _solver ? _solver->AddImpulse(impulse, worldPoint) : AddVelocityChange(impulse / mass);
}

void Rigidbody::WakeUp() {
  if (_solver) _solver->WakeUp();
}

void Rigidbody::IgnoreCollision(Rigidbody& other) {
  _ignored.push_back(other.GetLifetime());
  other._ignored.push_back(GetLifetime());
  // The ignore lists reach the solver only when a body is built, so both are rebuilt in their next
  // step.
  _isStale = other._isStale = true;
}

void Rigidbody::OnEnable() {
  _physics = &GetWorld().System<Physics>();
  _physics->_bodies.push_back(this);
  RebindColliders();
}

void Rigidbody::OnParentChanged() { CatchUp(); }

void Rigidbody::OnDisable() {
  DropSolver();
  _showsLag = false;
  std::erase(_physics->_bodies, this);
  // The loop below ends only if JoinBody takes the collider off this body's list.
  _physics = nullptr;
  while (!_colliders.empty()) _colliders.back()->JoinBody();
}

void Rigidbody::RebindColliders() {
  Object().Visit([](SceneObject& object) {
    for (const auto& component : object.Components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      if (collider && collider->_physics) collider->JoinBody();
    }
  });
}

// Takes over whatever game code did to the object, and works out how the step is meant to go.
void Rigidbody::Plan() {
  const Pose start = CurrentPose();
  const bool displaced = !AlmostEqual(start, _pose);
  // A kinematic body without a goal also catches up, which clears `_showsLag`, so without a solver
  // body it drops out of later steps.
  if (displaced || !IsDriven()) CatchUp();
  _previousPose = _pose = start;
  RefreshSolver();
  // An undriven kinematic body is left out: its solver body stays at the old place, and BeginSolve
  // steers it from there to the new one.
  if (displaced && IsDriven()) {
    ForgetPaths();
    if (_solver) _solver->Place(start);
  }

  if (_goalPosition) {
    _plannedVelocity = (*_goalPosition - start.position) / kFixedStep;
  } else if (_kinematic) {
    _plannedVelocity = Vec3(0);
  } else {
    // A simulated body has a solver body by now, since lacking one goes with being stale. One step
    // of gravity is added to foresee the speed that the solver will reach.
    _plannedVelocity = _solver->Velocity() + (_useGravity ? kGravity * kFixedStep : Vec3(0));
  }
}

void Rigidbody::RefreshSolver() {
  // CollectParts must run first even when the body is stale, because it also refreshes the parts
  // that the new solver body is built from.
  if (!CollectParts() && !_isStale) return;
  DropSolver();
  // DropSolver marks the body stale, so the flag is cleared after it. Clearing it before the early
  // return keeps a body that needs no solver from trying again each step.
  _isStale = false;
  if (_kinematic && _parts.empty() && _joints.empty()) return;

  using Kind = SolverSettings::Kind;
  SolverSettings settings{.kind = _kinematic ? Kind::Kinematic : Kind::Dynamic,
                          .identity = GetLifetime(),
                          .ignored = _ignored,
                          .mass = mass,
                          .inertiaScale = inertiaScale,
                          .drag = drag,
                          .angularDrag = angularDrag,
                          .friction = friction,
                          .bounciness = bounciness,
                          .useGravity = _useGravity};
  for (const Collider* collider : _colliders) {
    if (!collider->IsSolid()) continue;
    settings.layers = settings.layers | LayerMask::Of(collider->_layer);
    settings.solidTo = settings.solidTo | _physics->SolidTo(collider->_layer);
  }
  _solver = std::make_unique<SolverBody>(*_physics->_solver, _parts, std::move(settings), _pose);
  // The velocities saved by DropSolver, or set before there was a solver body, go into the new
  // one.
  SetVelocity(_velocity);
  SetAngularVelocity(_angularVelocity);
}

// True when a solid collider has come, gone, moved or changed its size.
bool Rigidbody::CollectParts() {
  const Pose toLocal = WorldPose(Object()).Inverse();
  std::size_t count = 0;
  bool changed = false;
  for (Collider* collider : _colliders) {
    if (!collider->IsSolid()) continue;
    if (count == _parts.size()) _parts.emplace_back();
    SolverPart& part = _parts[count++];
    const std::shared_ptr<ConvexShape>& shape = collider->CurrentShape();
    const Pose pose = toLocal * collider->Placement();
    // Shapes are compared by pointer, so a resized collider counts as changed only if CurrentShape
    // hands out another object. A newly added slot has no shape and therefore differs.
    if (part.shape == shape && AlmostEqual(part.pose, pose)) continue;
    part = {shape, pose};
    changed = true;
  }
  // Catches colliders that left the end of the list: three parts before and two now differ in
  // number, though the first two match.
  changed |= count != _parts.size();
  _parts.resize(count);
  return changed;
}

void Rigidbody::DropSolver() {
  _isStale = true;
  if (!_solver) return;
  _velocity = _solver->Velocity();
  _angularVelocity = _solver->AngularVelocity();
  // The solver side of a joint is attached to this solver body, so it goes first.
  for (Joint* joint : _joints) joint->_solver.reset();
  _solver.reset();
}

bool Rigidbody::IsInFlight() const {
  const float speed = glm::length(_plannedVelocity);
  return _joints.empty() && speed > kFlightSpeed && speed * kFixedStep < kLongestSweep;
}

// Looks along this step's way, with everything else standing still, for a surface not yet touched.
// A solid one takes precedence, since the solver must bounce the body there.
void Rigidbody::PlanLanding() {
  const Vec3 move = _plannedVelocity * kFixedStep;
  float soonest = 1;
  for (const Collider* own : _colliders) {
    if (own->isTrigger) continue;
    const Pose& from = own->_path.from;
    const Motion motion{*own->_shape, from, {from.position + move, from.rotation}};
    Bounds way = own->_path.bounds;
    // Stretches the box over the start and the end of the move, for a cheap test before the sweep.
    way = {glm::min(way.min, way.min + move), glm::max(way.max, way.max + move)};

    _physics->ForEachCollider(_physics->TouchedBy(own->_layer), [&](const Collider& other) {
      if (other.isTrigger || other._body == this || !Overlap(way, other._path.bounds)) return;
      const Pose& stands = other._path.from;
      const auto touch = Sweep(motion, {*other._shape, stands, stands}, kGraze, Depth::Skip);
      if (!touch || touch->time == 0) return;

      const bool solid = !_kinematic && _physics->SolidTo(own->_layer).Contains(other._layer);
      // The bite is turned into a share of the move: on a move of 0.6 it adds 0.2, so a touch at
      // 0.5 ends the flight at 0.7. One at 0.9 would give 1.1, past the end of the step, and is no
      // landing yet.
      const float time = touch->time + (solid ? 0 : kBite / glm::length(move));
      // Between two of a kind the earlier wins. A solid touch at 0.8 replaces a sensed one at 0.3,
      // and a sensed one never replaces a solid one.
      if (solid == _landing.isSolid ? time >= soonest : _landing.isSolid) return;
      soonest = time;
      const Vec3 sunk = solid ? touch->normal * (touch->gap + kGraze) : Vec3(0);
      const Pose there{_pose.position + move * time - sunk, _pose.rotation};
      // Stored relative to the surface, so that Land can follow it if it moves during the solve.
      _landing = {&other, stands.Inverse() * there, solid};
    });
  }
}

void Rigidbody::BeginSolve() {
  const Pose goal = _landing.on ? _landing.on->_path.from * _landing.pose
                                : Pose{_goalPosition.value_or(_pose.position),
                                       _goalRotation.value_or(_pose.rotation)};
  _pose = {goal.position, _goalRotation.value_or(goal.rotation)};
  if (!_solver) return;

  if (_kinematic) {
    // Steering over such a distance would sweep across what lies between, so a jump is placed
    // instead.
    if (glm::distance(_solver->GetPose().position, goal.position) > kLongestSweep) {
      _solver->Place(_pose);
    }
    const bool jointed = !_joints.empty();
    _solver->Steer(_pose, kFixedStep, jointed ? kHaulSpeed : kShoveSpeed, Swivels());
    return;
  }
  if (_landing.isSolid || _goalRotation) {
    // With only a rotation goal the body turns where the step began; a solid landing also moves it
    // to the surface.
    _solver->Place({(_landing.isSolid ? _pose : _previousPose).position, _pose.rotation});
  }
  if (_goalPosition) {
    // The speed of the move is lent for this step only. EndSolve gives back the saved velocity,
    // unless the body struck a solid, whose bounce it keeps.
    _velocity = _solver->Velocity();
    _solver->SetVelocity(_plannedVelocity);
  }
}

void Rigidbody::EndSolve() {
  if (!IsDriven()) return;
  // Swivels looks at the goals, so it has to be asked before they are reset below.
  if (!_kinematic || Swivels()) _pose = _solver->GetPose();
  if (_goalPosition && !_landing.isSolid) SetVelocity(_velocity);
  _goalPosition.reset();
  _goalRotation.reset();
  _showsLag = true;
  Show(_pose);
}

// What it met may have moved meanwhile, and takes the body along.
void Rigidbody::Land() {
  _pose = _landing.on->_path.to * _landing.pose;
  Show(_pose);
  if (_solver) _solver->Place(_pose);
  // Step closed these paths before the body was put here, so they are closed again at the new
  // place.
  for (Collider* collider : _colliders) collider->EndPath();
}

void Rigidbody::Interpolate(float share) {
  if (!_showsLag) return;
  const Pose current = CurrentPose();
  // From x = 0 to 2, a share of 0.25 draws the object at 0.5.
  if (AlmostEqual(current, _pose)) return Show(LerpPose(_previousPose, _pose, share));
  // Game code has a hand in it: only the part it left alone is smoothed.
  if (!AlmostEqual(current.position, _pose.position)) return;
  Object().SetPosition(Lerp(_previousPose.position, _pose.position, share));
  // Only the position is noted. Noting the rotation too would pass off game code's turn as
  // physics' own, and CurrentPose would then ignore it.
  _shownPose.position = Object().Position();
}

void Rigidbody::Show(const Pose& pose) {
  SetWorldPose(Object(), pose);
  _shownPose = pose;
}

void Rigidbody::CatchUp() {
  if (!_showsLag) return;
  Show(CurrentPose());
  _showsLag = false;
}

void Rigidbody::ForgetPaths() {
  for (Collider* collider : _colliders) collider->_path.step = Collider::kNever;
}

}  // namespace smithereens
