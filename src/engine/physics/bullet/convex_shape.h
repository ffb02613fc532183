#pragma once

#include <memory>
#include <optional>

#include "engine/physics/pose.h"

class btConvexShape;

namespace smithereens {

// A box of half extents `core`, grown all round by `radius`: a box, a sphere or a capsule.
class ConvexShape {
 public:
  ConvexShape(Vec3 core, float radius);
  ~ConvexShape();

  bool Matches(Vec3 core, float radius) const;
  btConvexShape& Native() const { return *_native; }
  Bounds BoundsAt(const Pose& pose) const;

  // How far its surface moves, at most, for each radian it turns.
  float Lever() const { return glm::length(_core); }

 private:
  Vec3 _core;
  float _radius;
  std::unique_ptr<btConvexShape> _native;
};

// A shape on its way from one pose to another.
struct Motion {
  const ConvexShape& shape;
  Pose from;
  Pose to;
};

// How one shape lies against another.
struct Proximity {
  float gap = 0;   // Negative in an overlap.
  Vec3 point;      // On the other.
  Vec3 normal;     // Out of the other.
  float time = 0;  // The share of the way, in a sweep.
};

// Measuring a deep overlap is slow; when skipped, the point and the normal are rough.
enum class Depth { Measure, Skip };

Proximity Measure(const ConvexShape& shape, const Pose& pose, const ConvexShape& other,
                  const Pose& otherPose, Depth depth = Depth::Measure);

// The first moment at which the two come within `tolerance`.
std::optional<Proximity> Sweep(const Motion& mover, const Motion& other, float tolerance,
                               Depth depth = Depth::Measure);

// Like a sweep of a point.
std::optional<Proximity> Trace(Vec3 from, Vec3 to, const ConvexShape& shape, const Pose& pose);

inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace smithereens
