#pragma once

#include <memory>

#include "engine/base/axis.h"
#include "engine/physics/pose.h"
#include "engine/scene/component.h"

namespace smithereens {

class Physics;
class Rigidbody;
class ConvexShape;
class SolverBody;

// A convex volume on its object's layer. It belongs to the nearest Rigidbody at or above its
// object and is static without one. Sizes are in the object's space and follow its scale.
class Collider : public Component {
 public:
  ~Collider() override;

  // Null for a static collider.
  Rigidbody* AttachedRigidbody() const { return _body; }

  void OnEnable() final;
  void OnParentChanged() final;
  void OnLayerChanged() final;
  void OnDisable() final;

  Vec3 center;
  bool isTrigger = false;  // Reports overlaps, but stops nothing and lets rays through.

 protected:
  Collider();

  // Every collider is a box of these half extents, grown all round by a radius.
  struct Dimensions {
    Vec3 core;
    float radius = 0;
  };

  virtual Dimensions Scaled(Vec3 scale) const = 0;

 private:
  friend class ContactTracker;
  friend class Physics;
  friend class Rigidbody;

  static constexpr long kNever = -1;

  // The way it went in the latest physics step that had a use for it.
  struct Path {
    Pose from;
    Pose to;
    Bounds bounds;
    long step = kNever;
  };

  Pose Placement() const;
  const std::shared_ptr<ConvexShape>& CurrentShape();
  bool IsSolid() const;
  void JoinBody();
  void SetBody(Rigidbody* body);
  void Invalidate();
  void RefreshStaticBody();
  void BeginPath(long step);
  void EndPath();
  Vec3 VelocityAt(Vec3 point) const;

  Physics* _physics = nullptr;  // While enabled.
  Rigidbody* _body = nullptr;
  int _layer = 0;
  std::shared_ptr<ConvexShape> _shape;
  std::unique_ptr<SolverBody> _staticBody;
  std::uint32_t _staticPoseVersion = 0;
  Path _path;
};

class BoxCollider final : public Collider {
 public:
  Vec3 size{1};

 private:
  Dimensions Scaled(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

 private:
  Dimensions Scaled(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;  // From tip to tip.
  Axis direction = Axis::Y;

 private:
  Dimensions Scaled(Vec3 scale) const override;
};

}  // namespace smithereens
