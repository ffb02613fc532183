/*
 * Sizes each collider's shape, ties it to a body and records its way through a physics step. An
 * enabled collider is listed with Physics by layer and joins the nearest usable Rigidbody above
 * it; without one, RefreshStaticBody gives it a solver body of its own. Changes of body or layer
 * pass through Invalidate, which drops or marks whatever was built from the old state. BeginPath
 * must come before EndPath, and VelocityAt reads the path they leave.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <utility>

#include "engine/physics/bullet/solver.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

constexpr float kSmallest = 1e-3f;  // A collider scaled to nothing keeps this much.
constexpr float kBoxRounding = 0.02f;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

// Defaulted here because the header only declares SolverBody, and deleting one takes the whole
// type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
  _physics = &GetWorld().System<Physics>();
  _layer = Object().Layer();
  _physics->_colliders[_layer].push_back(this);
  // Time spent disabled must not count as travel.
  _path.step = kNever;
  JoinBody();
}

void Collider::OnParentChanged() { JoinBody(); }

void Collider::OnLayerChanged() {
  // The stored layer says which list still holds the collider, so it changes only after the
  // removal.
  std::erase(_physics->_colliders[_layer], this);
  _layer = Object().Layer();
  _physics->_colliders[_layer].push_back(this);
  Invalidate();
}

void Collider::OnDisable() {
  SetBody(nullptr);
  // SetBody returns early for a collider that had no body, so the static one is dropped here.
  _staticBody.reset();
  std::erase(_physics->_colliders[_layer], this);
  _physics = nullptr;
}

Pose Collider::Placement() const { return {Object().TransformPoint(center), Object().Rotation()}; }

const std::shared_ptr<ConvexShape>& Collider::CurrentShape() {
  // Mirrored scales count by their size: (-2, 0, 1) becomes (2, 0.001, 1).
  const auto [core, radius] = Scaled(glm::max(glm::abs(Object().WorldScale()), kSmallest));
  if (!_shape || !_shape->Matches(core, radius)) {
    _shape = std::make_shared<ConvexShape>(core, radius);
    _staticBody.reset();
  }
  return _shape;
}

bool Collider::IsSolid() const { return !isTrigger && _physics->SolidTo(_layer).bits != 0; }

void Collider::JoinBody() {
  for (SceneObject* object = &Object(); object; object = object->Parent()) {
    Rigidbody* body = object->Find<Rigidbody>();
    if (body && body->_physics) return SetBody(body);
  }
  SetBody(nullptr);
}

void Collider::SetBody(Rigidbody* body) {
  if (body == _body) return;
  // Called on both sides of the switch, to mark first the old body stale and then the new one.
  Invalidate();
  if (_body) std::erase(_body->_colliders, this);
  _body = body;
  if (_body) _body->_colliders.push_back(this);
  Invalidate();
}

void Collider::Invalidate() {
  _staticBody.reset();
  if (_body) _body->_isStale = true;
}

void Collider::RefreshStaticBody() {
  if (_body || !IsSolid()) return;
  const std::uint32_t version = Object().PoseVersion();
  // The exchange stands first so that the new version is stored even when there is no body yet.
  if (std::exchange(_staticPoseVersion, version) == version && _staticBody) return;
  const SolverPart part{CurrentShape()};
  const SolverSettings settings{.layers = LayerMask::Of(_layer),
                                .solidTo = _physics->SolidTo(_layer),
                                .identity = GetLifetime()};
  _staticBody =
      std::make_unique<SolverBody>(*_physics->_solver, std::span(&part, 1), settings, Placement());
}

void Collider::BeginPath(long step) {
  // A path from the step just before is carried on from its end, leaving no gap between steps.
  // After a longer pause it starts at the present placement.
  _path.from = _path.step == step - 1 ? _path.to : Placement();
  // Also makes sure there is a shape, which EndPath uses without asking.
  _path.bounds = CurrentShape()->BoundsAt(_path.from);
  _path.step = step;
}

void Collider::EndPath() {
  _path.to = Placement();
  // So long a move counts as a jump: nothing is swept on the way and the velocity comes out as
  // zero.
  if (glm::distance(_path.from.position, _path.to.position) > kLongestSweep) _path.from = _path.to;
  const Bounds end = _shape->BoundsAt(_path.to);
  _path.bounds = _shape->BoundsAt(_path.from);
  _path.bounds.Enclose(end.min);
  _path.bounds.Enclose(end.max);
}

// A flight that was cut short counts at the speed it had.
Vec3 Collider::VelocityAt(Vec3 point) const {
  if (_body && _body->_landing.on) return _body->_plannedVelocity;
  // Finds where this point of the collider was when the path began, so turning counts as well as
  // travel.
  return (point - _path.from * (_path.to.Inverse() * point)) / kFixedStep;
}

Collider::Dimensions BoxCollider::Scaled(Vec3 scale) const {
  const Vec3 half = glm::max(size * scale / 2.f, kSmallest);
  // The inner term is the smallest half extent. For (1, 0.5, 0.01) the rounding is 0.005 and the
  // core (0.995, 0.495, 0.005), so the outer size is kept.
  const float rounding = std::min(kBoxRounding, -Largest(-half) / 2);
  return {half - rounding, rounding};
}

Collider::Dimensions SphereCollider::Scaled(Vec3 scale) const {
  return {.radius = std::max(radius * Largest(scale), kSmallest)};
}

Collider::Dimensions CapsuleCollider::Scaled(Vec3 scale) const {
  const int axis = static_cast<int>(direction);
  // Zeroing the lengthwise scale leaves only the other two to widen the radius. With height 2,
  // radius 0.5 and scale (1, 3, 1) along Y, the core is 3 - 0.5 = 2.5. A capsule shorter than it
  // is wide becomes a sphere.
  const float stretch = std::exchange(scale[axis], 0);
  Dimensions capsule{.radius = std::max(radius * Largest(scale), kSmallest)};
  capsule.core[axis] = std::max(0.f, height * stretch / 2 - capsule.radius);
  return capsule;
}

}  // namespace smithereens
