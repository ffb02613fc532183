/*
 * Measures the gap between two rounded shapes and finds when moving ones meet. A shape is a
 * box-like core, which may be flattened to a line or a point, with a radius all round it. Bullet's
 * solvers compare the cores, a measurement takes off the radii, and a sweep repeats that
 * measurement at advancing times. A trace is the sweep of a point against a shape that stands
 * still.
 */
#include "engine/physics/bullet/convex_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/bullet/convert.h"

namespace smithereens {
namespace {

constexpr int kSweepIterations = 24;
constexpr float kBoundsSlack = 0.03f;
constexpr float kTraceTolerance = 1e-3f;

// Takes half extents, none of them negative, so a sum of 0 means that both are 0. Core (0, 1, 0)
// with radius 0.5 becomes a capsule whose cap centres are 2 apart. In each case Bullet's margin
// equals the radius, on which Measure relies.
std::unique_ptr<btConvexShape> MakeNative(Vec3 core, float radius) {
  if (core == Vec3(0)) return std::make_unique<btSphereShape>(radius);
  if (core.y + core.z == 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * core.x);
  if (core.x + core.z == 0) return std::make_unique<btCapsuleShape>(radius, 2 * core.y);
  if (core.x + core.y == 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * core.z);
  // Bullet wants the outer size. Setting the margin then keeps that size and shrinks the inner box
  // to the core.
  auto box = std::make_unique<btBoxShape>(ToBullet(core + radius));
  box->setMargin(radius);
  return box;
}

}  // namespace

ConvexShape::ConvexShape(Vec3 core, float radius)
    : _core(core), _radius(radius), _native(MakeNative(core, radius)) {}

ConvexShape::~ConvexShape() = default;

bool ConvexShape::Matches(Vec3 core, float radius) const {
  return AlmostEqual(core, _core) && AlmostEqual(Vec3(radius), Vec3(_radius));
}

Bounds ConvexShape::BoundsAt(const Pose& pose) const {
  const glm::mat3 axes = glm::mat3_cast(pose.rotation);
  // Sums what each turned core axis adds along the world's axes. Core (1, 0, 0) turned 90 degrees
  // about Y, with radius 0.5, reaches 0.53 in x and 1.53 in z.
  const Vec3 reach = glm::abs(axes[0]) * _core.x + glm::abs(axes[1]) * _core.y +
                     glm::abs(axes[2]) * _core.z + (_radius + kBoundsSlack);
  return {pose.position - reach, pose.position + reach};
}

// Bullet measures between the cores; the radii are taken off afterwards.
Proximity Measure(const ConvexShape& shape, const Pose& pose, const ConvexShape& other,
                  const Pose& otherPose, Depth depth) {
  const btConvexShape *a = &shape.Native(), *b = &other.Native();
  const btTransform poseA = ToBullet(pose), poseB = ToBullet(otherPose);
  const Vec3 apart = pose.position - otherPose.position;
  // A vector times a matrix applies the transpose, which here brings the guess into the first
  // shape's own space.
  const btVector3 guess = ToBullet(apart) * poseA.getBasis();
  const float radii = a->getMargin() + b->getMargin();

  btGjkEpaSolver2::sResults cores;
  const bool separate = btGjkEpaSolver2::Distance(a, poseA, b, poseB, guess, cores);
  if (separate || (depth == Depth::Measure &&
                   btGjkEpaSolver2::Penetration(a, poseA, b, poseB, guess, cores, false))) {
    const Vec3 between = FromBullet(cores.witnesses[0] - cores.witnesses[1]);
    // Overlapping cores count as a negative distance. Dividing by it below flips the vector, so
    // the normal points from the other shape to the first in both cases.
    const float distance = glm::length(between) * (separate ? 1 : -1);
    // Cores that barely touch give no usable direction.
    if (std::abs(distance) > 1e-6f) {
      const Vec3 normal = between / distance;
      // Cores 0.2 apart with radii 0.3 and 0.2 have a gap of -0.3. The point lies on the other
      // shape's surface.
      return {distance - radii, FromBullet(cores.witnesses[1]) + normal * b->getMargin(), normal};
    }
  }
  // Without a measured depth, the overlap is reported as the sum of the radii, along the line
  // between the centres, or upwards if they coincide.
  return {-radii, pose.position, AlmostEqual(apart, Vec3(0)) ? kUp : Normalize(apart)};
}

// Each round advances by the time in which the gap could close at the soonest.
std::optional<Proximity> Sweep(const Motion& mover, const Motion& other, float tolerance,
                               Depth depth) {
  const auto spin = [](const Motion& motion) {
    return glm::length(TurnBetween(motion.from.rotation, motion.to.rotation)) *
           motion.shape.Lever();
  };
  const float spinning = spin(mover) + spin(other);
  const Vec3 move =
      (mover.to.position - mover.from.position) - (other.to.position - other.from.position);

  float time = 0;
  for (int round = 0; round < kSweepIterations; ++round) {
    Proximity now = Measure(mover.shape, LerpPose(mover.from, mover.to, time), other.shape,
                            LerpPose(other.from, other.to, time), depth);
    now.time = time;
    if (now.gap <= tolerance) return now;
    // The most that the gap can shrink over the whole motion: all the turning plus the approach
    // along the normal.
    const float closing = spinning - glm::dot(move, now.normal);
    // Ends the search when the gap outlasts the remaining time. It also catches a `closing` of 0
    // or less, so the division below is by a positive number.
    if (now.gap - tolerance >= closing * (1 - time)) break;
    // Aims for half the tolerance, so that a straight approach ends within it. Closing 4 from a
    // gap of 1 with tolerance 0.001 advances by 0.9995 / 4, leaving 0.0005.
    time = std::min(1.f, time + (now.gap - tolerance / 2) / closing);
  }
  return std::nullopt;
}

std::optional<Proximity> Trace(Vec3 from, Vec3 to, const ConvexShape& shape, const Pose& pose) {
  static const ConvexShape kPoint(Vec3(0), 0);
  // A trace that starts inside the core hits at time 0, with the radius standing in for the depth.
  return Sweep({kPoint, {from}, {to}}, {shape, pose, pose}, kTraceTolerance, Depth::Skip);
}

}  // namespace smithereens
