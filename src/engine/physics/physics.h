#pragma once

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/layer_mask.h"

namespace smithereens {

class ContactTracker;
class Solver;

inline constexpr Vec3 kGravity{0, -14.7f, 0};

// A longer move in one step is a jump, and touches nothing on the way.
inline constexpr float kLongestSweep = 4;

// What happens when colliders of two layers meet.
enum class Pairing {
  Ignore,
  Sense,  // Listeners hear of it, but the two pass through each other.
  Solid,
};

// Steps the bodies, tells listeners of contacts and answers rays. A system of the world.
//
// Colliders on a layer that is solid to none stay out of the solver, and cost nothing until a ray
// or a listener asks for that layer.
class Physics : public Owner {
 public:
  explicit Physics(World& world);
  ~Physics();

  // All pairs start solid.
  void SetPairing(int layerA, int layerB, Pairing pairing);
  void SetAllPairings(Pairing pairing);
  LayerMask SolidTo(int layer) const { return _solid[layer]; }
  LayerMask TouchedBy(int layer) const { return _touched[layer]; }

  // Rays see colliders where they are drawn. They skip triggers and whatever they start inside.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) const;
  std::optional<RaycastHit> RaycastStatic(const Ray& ray, float maxDistance, LayerMask mask) const;

  // Nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) const;

  // Between two surfaces; negative when they overlap.
  static float Gap(Collider& a, Collider& b);

  // The stages of a step, for controllers. Contact callbacks come after the last. Only the first
  // may add, remove or reconfigure anything.
  Event<> BeforeSolve;
  Event<float, float> BeforeSubstep;  // Its seconds, and those left of the step with it.
  Event<> AfterSolve;

 private:
  friend class Collider;
  friend class ContactListener;
  friend class ContactTracker;
  friend class Joint;
  friend class Rigidbody;

  template <class Visit>
  void ForEachCollider(LayerMask mask, Visit visit) const {
    for (std::uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
      for (Collider* collider : _colliders[std::countr_zero(bits)]) visit(*collider);
    }
  }

  static std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance, Collider& collider);
  std::optional<RaycastHit> Nearest(const Ray& ray, float maxDistance, LayerMask mask,
                                    bool staticOnly) const;
  LayerMask NeededBy(const Collider& collider) const;  // Its own layer and those it touches.
  void Step();
  LayerMask PlanBodies();
  void Solve();

  std::unique_ptr<Solver> _solver;
  std::unique_ptr<ContactTracker> _contacts;
  std::array<LayerMask, kLayerCount> _solid;
  std::array<LayerMask, kLayerCount> _touched;  // Solid or sensed.
  std::array<std::vector<Collider*>, kLayerCount> _colliders;
  std::vector<Rigidbody*> _bodies;
  std::vector<Rigidbody*> _stepping;  // Those that the current step has to do with.
  std::vector<Joint*> _joints;
  long _step = 0;
};

}  // namespace smithereens
