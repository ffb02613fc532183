/*
 * Runs a Bullet world of bodies and joints for callers who think in poses of their own. Each body
 * converts between its owner's frame and a frame at its centre of mass, where Bullet works. A
 * kinematic body is first given a goal and a velocity by Steer; each Substep then lets Bullet
 * solve with that velocity and afterwards moves the body toward the goal in Advance. Bodies and
 * joints hold a reference to the Solver, so it must outlive them.
 */
#include "engine/physics/bullet/solver.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/bullet/convert.h"

namespace smithereens {
namespace {

using Kind = SolverSettings::Kind;

constexpr int kIterations = 10;
constexpr int kHauledIterations = 40;  // A light hand has to haul a whole body.
constexpr float kJointStiffness = 0.8f;
constexpr float kSwivelDrag = 6;      // Share of the spin lost, per second.
constexpr float kSleepSpeed = 0.22f;  // Sleep ends the slow creep of a heap of limbs.
constexpr float kSleepSpin = 0.5f;
constexpr float kSleepDelay = 0.5f;

// Relies on the user pointer that the SolverBody constructor sets, so every object in this world
// has to belong to a SolverBody.
const SolverSettings& SettingsOf(const btBroadphaseProxy& proxy) {
  const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
  return static_cast<const SolverBody*>(object->getUserPointer())->Settings();
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
    const SolverSettings &a = SettingsOf(*first), &b = SettingsOf(*second);
    // One of the two must be dynamic, so kinematic bodies pass through static ones and through
    // each other.
    return (a.kind == Kind::Dynamic || b.kind == Kind::Dynamic) &&
           (a.layers & b.solidTo).bits != 0 && std::ranges::count(a.ignored, b.identity) == 0;
  }
};

// Kinematic bodies carry the velocity we give them and move after each substep. Bullet's own
// scheme moves them first, which opens their joints by a substep's travel.
struct DynamicsWorld : btDiscreteDynamicsWorld {
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // Bullet would work out a kinematic body's velocity here from how far it has moved, and
  // overwrite the one Steer set.
  void saveKinematicState(btScalar) override {}
};

// Bullet allocates these pools up front. When one is full it turns to the heap, so the size limits
// speed and not the number of contacts.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

// A lone part lends its whole pose, so its shape can serve without a compound. Several parts are
// averaged with equal weight, whatever their size, and keep the default rotation: parts at x = 0
// and x = 1 give x = 0.5.
Pose MassFrame(std::span<const SolverPart> parts) {
  if (parts.size() == 1) return parts[0].pose;
  Pose middle;
  for (const SolverPart& part : parts) {
    middle.position += part.pose.position / static_cast<float>(parts.size());
  }
  return middle;
}

}  // namespace

struct Solver::Native {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter filter;
  btSphereShape placeholder{0.2f};  // Gives a body with nothing solid some inertia.
  // Declared last, so that it is built after the members it points to and destroyed before them.
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Solver::Solver(Vec3 gravity) : _native(std::make_unique<Native>()) {
  DynamicsWorld& world = _native->world;
  world.setGravity(ToBullet(gravity));
  // Only active bodies get new bounds, so a sleeping one that is moved by hand must be woken, as
  // Place does.
  world.setForceUpdateAllAabbs(false);
  world.getSolverInfo().m_numIterations = kIterations;
  // Contacts that close more slowly than this do not bounce, which lets bouncy things come to
  // rest.
  world.getSolverInfo().m_restitutionVelocityThreshold = 1;
  world.getPairCache()->setOverlapFilterCallback(&_native->filter);
  // This and the callback below are globals of Bullet's, shared by every Solver in the process.
  gDeactivationTime = kSleepDelay;
  // Bullet multiplies the two by default, so a ball of 0.8 on a floor of 0 would not bounce at
  // all. The larger of them gives 0.8.
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a,
                                             const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
  };
}

Solver::~Solver() = default;

void Solver::Substep(float seconds, float left) {
  // With no substeps of its own allowed, Bullet takes exactly one step of this length.
  _native->world.stepSimulation(seconds, 0);
  for (SolverBody* body : _kinematicBodies) body->Advance(seconds, left);
}

SolverBody::SolverBody(Solver& solver, std::span<const SolverPart> parts, SolverSettings settings,
                       const Pose& pose)
    : _solver(solver),
      _settings(std::move(settings)),
      _parts(parts.begin(), parts.end()),
      _massFrame(MassFrame(parts)),
      _goal(pose * _massFrame) {
  btCollisionShape* shape =
      parts.empty() ? &solver._native->placeholder : &parts[0].shape->Native();
  if (parts.size() > 1) {
    _compound = std::make_unique<btCompoundShape>();
    for (const SolverPart& part : parts) {
      _compound->addChildShape(ToBullet(_massFrame.Inverse() * part.pose), &part.shape->Native());
    }
    shape = _compound.get();
  }

  // Worked out from the full mass for every kind, because a kinematic body that swivels needs it
  // later. Bullet itself is told zero mass and inertia unless the body is dynamic.
  btVector3 inertia;
  shape->calculateLocalInertia(_settings.mass * _settings.inertiaScale, inertia);
  _inverseInertia = 1.f / FromBullet(inertia);
  const float dynamic = _settings.kind == Kind::Dynamic ? 1 : 0;
  btRigidBody::btRigidBodyConstructionInfo info(_settings.mass * dynamic, nullptr, shape,
                                                inertia * dynamic);
  info.m_startWorldTransform = ToBullet(_goal);
  info.m_linearDamping = _settings.drag;
  info.m_angularDamping = _settings.angularDrag;
  info.m_friction = _settings.friction;
  info.m_restitution = _settings.bounciness;
  info.m_linearSleepingThreshold = kSleepSpeed;
  info.m_angularSleepingThreshold = kSleepSpin;

  _native = std::make_unique<btRigidBody>(info);
  // Must be set before the body is added, since adding it can already call the pair filter, which
  // reads the settings through this pointer.
  _native->setUserPointer(this);
  // The world hands its gravity to a body on adding it, so this flag has to be there first.
  if (!_settings.useGravity) _native->setFlags(_native->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (_settings.kind == Kind::Kinematic) {
    // Replaces the static flag that Bullet gives a body of zero mass.
    _native->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    _native->setActivationState(DISABLE_DEACTIVATION);
    solver._kinematicBodies.push_back(this);
  }
  solver._native->world.addRigidBody(_native.get());
}

SolverBody::~SolverBody() {
  std::erase(_solver._kinematicBodies, this);
  _solver._native->world.removeRigidBody(_native.get());
}

Pose SolverBody::GetPose() const {
  return FromBullet(_native->getWorldTransform()) * _massFrame.Inverse();
}

Vec3 SolverBody::CenterOfMass() const { return FromBullet(_native->getCenterOfMassPosition()); }

void SolverBody::Place(const Pose& pose) {
  // The goal moves too, or Advance would draw a kinematic body back toward the old one.
  _goal = pose * _massFrame;
  _native->setCenterOfMassTransform(ToBullet(_goal));
  WakeUp();
}

void SolverBody::Steer(const Pose& goal, float seconds, float speedLimit, bool swivels) {
  const Pose now = FromBullet(_native->getWorldTransform());
  _goal = goal * _massFrame;
  _swivels = swivels;
  // With zero inverse inertia no impulse can turn the body. One that swivels gets its real value,
  // so joints can turn it while its zero inverse mass still keeps them from shifting it.
  _native->setInvInertiaDiagLocal(ToBullet(swivels ? _inverseInertia : Vec3(0)));
  _native->updateInertiaTensor();

  // A body that swivels is hauled by its origin, and its centre of mass swings round that.
  const Vec3 from = swivels ? (now * _massFrame.Inverse()).position : now.position;
  const Vec3 velocity = ((swivels ? goal : _goal).position - from) / seconds;
  // At a limit of 5, a needed speed of 20 gives 0.25 and is felt as 5, while a speed of 3 gives 1
  // and stays. The body still covers the whole way, because Advance goes by the goal and not by
  // this velocity.
  const float felt = speedLimit / std::max(speedLimit, glm::length(velocity));
  _haul = velocity * felt;
  if (swivels) {
    SetVelocity(_haul + glm::cross(AngularVelocity(), now.position - from));
  } else {
    SetVelocity(_haul);
    SetAngularVelocity(TurnBetween(now.rotation, _goal.rotation) * (felt / seconds));
  }
}

void SolverBody::Advance(float seconds, float left) {
  const Pose now = FromBullet(_native->getWorldTransform());
  if (!_swivels) {
    // The share is of what is left: three equal substeps go 1/3, 1/2 and then all of the remaining
    // way, so the last lands on the goal.
    _native->setCenterOfMassTransform(ToBullet(LerpPose(now, _goal, seconds / left)));
    return;
  }

  btTransform turned;
  // Only the rotation is taken from this prediction, which uses the spin the joints left behind.
  // The origin keeps to its own straight way.
  _native->predictIntegratedTransform(seconds, turned);
  const Vec3 origin = Lerp((now * _massFrame.Inverse()).position,
                           (_goal * _massFrame.Inverse()).position, seconds / left);
  const Quat rotation = (FromBullet(turned) * _massFrame.Inverse()).rotation;
  const Pose next = Pose{origin, rotation} * _massFrame;
  _native->setCenterOfMassTransform(ToBullet(next));
  SetAngularVelocity(AngularVelocity() * (1 - kSwivelDrag * seconds));
  // The offset and the spin have both changed, so the velocity of the centre of mass is worked out
  // afresh for the next substep.
  SetVelocity(_haul + glm::cross(AngularVelocity(), next.position - origin));
}

Vec3 SolverBody::Velocity() const { return FromBullet(_native->getLinearVelocity()); }
Vec3 SolverBody::AngularVelocity() const { return FromBullet(_native->getAngularVelocity()); }

void SolverBody::SetVelocity(Vec3 velocity) {
  _native->setLinearVelocity(ToBullet(velocity));
  WakeUp();
}

void SolverBody::SetAngularVelocity(Vec3 velocity) {
  _native->setAngularVelocity(ToBullet(velocity));
  WakeUp();
}

void SolverBody::AddImpulse(Vec3 impulse, Vec3 worldPoint) {
  // Bullet wants the point as an offset from the centre of mass, in world axes.
  _native->applyImpulse(ToBullet(impulse), ToBullet(worldPoint - CenterOfMass()));
  WakeUp();
}

void SolverBody::WakeUp() { _native->activate(); }

// The constraint measures the parent from the child, so its angles are the negatives of ours.
SolverJoint::SolverJoint(SolverBody& parent, SolverBody& child, const Pose& restPose, Vec3 low,
                         Vec3 high)
    : _solver(parent._solver),
      _native(std::make_unique<btGeneric6DofSpring2Constraint>(
          *parent._native, *child._native, ToBullet(parent._massFrame.Inverse() * restPose),
          ToBullet(child._massFrame.Inverse()), RO_XYZ)) {
  // Axes 0 to 2 are linear and stay locked at Bullet's default limits of zero; 3 to 5 are the
  // angles.
  for (int axis = 0; axis < 3; ++axis) {
    _native->setParam(BT_CONSTRAINT_STOP_ERP, kJointStiffness, axis);
    // Negating a range also swaps its ends: -0.2 to 1 becomes -1 to 0.2. Unswapped, low would
    // exceed high, which Bullet reads as a free axis.
    _native->setLimit(3 + axis, -high[axis], -low[axis]);
    _native->enableMotor(3 + axis, low[axis] < high[axis]);
  }
  _solver._native->world.addConstraint(_native.get(),
                                       /*disableCollisionsBetweenLinkedBodies=*/true);
  WakeBodies();
}

SolverJoint::~SolverJoint() {
  // A body asleep on this joint would otherwise stay where it hung once the joint is gone.
  WakeBodies();
  _solver._native->world.removeConstraint(_native.get());
}

void SolverJoint::Drive(Vec3 speed, float torque, bool hauled) {
  for (int axis = 0; axis < 3; ++axis) {
    _native->setTargetVelocity(3 + axis, -speed[axis]);
    _native->setMaxMotorForce(3 + axis, torque);
  }
  // Set on every call, so that a joint no longer hauled goes back to the usual count.
  _native->setOverrideNumSolverIterations(hauled ? kHauledIterations : kIterations);
  if (hauled) WakeBodies();
}

void SolverJoint::WakeBodies() {
  _native->getRigidBodyA().activate();
  _native->getRigidBodyB().activate();
}

}  // namespace smithereens
