/*
 * Steps the bodies at a fixed rate and casts rays at colliders, which are listed by layer so that
 * a mask picks the lists to walk. A step plans the bodies, opens the collider paths, looks ahead
 * for landings, solves in substeps and closes the paths, and only then detects and dispatches
 * contacts. Two pairing tables guide this: the solid one feeds the solver settings, the touched
 * one the look-ahead.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/bullet/solver.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/joint.h"
#include "engine/scene/world.h"

namespace smithereens {
namespace {

constexpr int kSubsteps = 2;
constexpr int kHauledSubsteps = 4;  // While a kinematic body pulls others by a joint.
constexpr float kLongestRay = 1000;

void Include(LayerMask& mask, int layer, bool included) {
  mask = included ? mask | LayerMask::Of(layer) : mask & ~LayerMask::Of(layer);
}

}  // namespace

Physics::Physics(World& world)
    : _solver(std::make_unique<Solver>(kGravity)),
      _contacts(std::make_unique<ContactTracker>(*this)) {
  SetAllPairings(Pairing::Solid);
  Listen(world.On(Phase::Physics), [this] { Step(); });
  Listen(world.On(Phase::Interpolate), [this, &world] {
    for (Rigidbody* body : _bodies) body->Interpolate(world.FixedStepShare());
  });
}

Physics::~Physics() = default;

void Physics::SetPairing(int layerA, int layerB, Pairing pairing) {
  // Both orders are written, so the tables stay symmetric and either layer can be looked up first.
  // Bodies copy the solid mask into their solver settings, so the colliders of both layers have to
  // hear of a change.
  for (const auto& [layer, other] : {std::pair(layerA, layerB), std::pair(layerB, layerA)}) {
    Include(_solid[layer], other, pairing == Pairing::Solid);
    Include(_touched[layer], other, pairing != Pairing::Ignore);
    for (Collider* collider : _colliders[layer]) collider->Invalidate();
  }
}

void Physics::SetAllPairings(Pairing pairing) {
  for (int a = 0; a < kLayerCount; ++a) {
    for (int b = a; b < kLayerCount; ++b) SetPairing(a, b, pairing);
  }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           LayerMask mask) const {
  return Nearest(ray, maxDistance, mask, false);
}

std::optional<RaycastHit> Physics::RaycastStatic(const Ray& ray, float maxDistance,
                                                 LayerMask mask) const {
  return Nearest(ray, maxDistance, mask, true);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance,
                                            LayerMask mask) const {
  std::vector<RaycastHit> hits;
  ForEachCollider(mask, [&](Collider& collider) {
    if (const auto hit = Cast(ray, maxDistance, collider)) hits.push_back(*hit);
  });
  // Hits at equal distances keep the order of the walk: lower layers first.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

float Physics::Gap(Collider& a, Collider& b) {
  return Measure(*a.CurrentShape(), a.Placement(), *b.CurrentShape(), b.Placement()).gap;
}

std::optional<RaycastHit> Physics::Nearest(const Ray& ray, float maxDistance, LayerMask mask,
                                           bool staticOnly) const {
  std::optional<RaycastHit> nearest;
  ForEachCollider(mask, [&](Collider& collider) {
    if (staticOnly && collider._body) return;
    // Each hit shortens the ray for the colliders still to come, so their bounds test rejects more
    // of them. On a tie the first one found stays.
    const auto hit = Cast(ray, nearest ? nearest->distance : maxDistance, collider);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  });
  return nearest;
}

std::optional<RaycastHit> Physics::Cast(const Ray& ray, float maxDistance, Collider& collider) {
  if (collider.isTrigger) return std::nullopt;
  // The trace answers with a share of this length, not a distance. A limit of 5000 is cut to 1000,
  // and a time of 0.25 then means 250.
  const float length = std::min(maxDistance, kLongestRay);
  const ConvexShape& shape = *collider.CurrentShape();
  const Pose pose = collider.Placement();
  Bounds way;
  way.Enclose(ray.origin);
  way.Enclose(ray.At(length));
  if (!Overlap(way, shape.BoundsAt(pose))) return std::nullopt;

  const auto met = Trace(ray.origin, ray.At(length), shape, pose);
  if (!met || met->time == 0) return std::nullopt;
  return RaycastHit{collider.Object(), collider._body, collider,
                    met->point,        met->normal,    met->time * length};
}

LayerMask Physics::NeededBy(const Collider& collider) const {
  return TouchedBy(collider._layer) | LayerMask::Of(collider._layer);
}

void Physics::Step() {
  ++_step;
  BeforeSolve.RaiseLoggingErrors();
  const LayerMask watched = PlanBodies() | _contacts->Watch();
  // PlanLanding reads the paths of both the moving collider and the one ahead, so all of them must
  // be open before the first body looks.
  ForEachCollider(watched, [this](Collider& collider) { collider.BeginPath(_step); });
  for (Rigidbody* body : _stepping) {
    if (body->IsInFlight()) body->PlanLanding();
  }

  Solve();
  AfterSolve();

  ForEachCollider(watched, [](Collider& collider) { collider.EndPath(); });
  // Landing needs to know where the surface ended up, so it waits until the paths are closed.
  for (Rigidbody* body : _stepping) {
    if (body->_landing.on) body->Land();
  }
  _contacts->Detect();
  // PlanLanding compares each touch with the landing it already has, so the next step must start
  // from an empty one.
  for (Rigidbody* body : _stepping) body->_landing = {};
  _contacts->Dispatch();
}

// Returns the layers that the bodies in flight may meet.
LayerMask Physics::PlanBodies() {
  LayerMask solidLayers, ahead;
  // Pairings are stored both ways, so a layer is in this union exactly when it is solid to at
  // least one layer.
  for (const LayerMask solid : _solid) solidLayers = solidLayers | solid;
  ForEachCollider(solidLayers, [](Collider& collider) { collider.RefreshStaticBody(); });

  _stepping.clear();
  for (Rigidbody* body : _bodies) {
    if (!body->NeedsStep()) continue;
    _stepping.push_back(body);
    body->Plan();
    if (!body->IsInFlight()) continue;
    for (const Collider* collider : body->Colliders()) ahead = ahead | NeededBy(*collider);
  }
  return ahead;
}

void Physics::Solve() {
  const bool hauled = std::ranges::any_of(_joints, &Joint::IsHauled);
  // Planning may have rebuilt a solver body, which resets the solver side of its joints, so joints
  // are refreshed after it and before any substep.
  for (Joint* joint : _joints) joint->Refresh(hauled);
  for (Rigidbody* body : _stepping) body->BeginSolve();

  const int substeps = hauled ? kHauledSubsteps : kSubsteps;
  const float seconds = kFixedStep / substeps;
  // Counting down makes `left * seconds` the time remaining, this substep included: with two
  // substeps, the whole step and then half of it.
  for (int left = substeps; left > 0; --left) {
    BeforeSubstep(seconds, left * seconds);
    _solver->Substep(seconds, left * seconds);
  }
  for (Rigidbody* body : _stepping) body->EndSolve();
}

}  // namespace smithereens
