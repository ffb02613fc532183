#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

class dtCrowd;

namespace smithereens {

class NavMesh;

// Steers the agents of one navigation mesh round its obstacles and round each other.
class NavMeshSurface final : public Component {
 public:
  static constexpr int kMaxAgents = 8;

  void Update() override;

  std::shared_ptr<const NavMesh> navMesh;

 private:
  friend class NavMeshAgent;

  dtCrowd& Crowd();

  std::shared_ptr<dtCrowd> _crowd;
};

// Walks its object to a destination, facing the way it goes. While enabled it alone places the
// object, starting from the nearest point of the surface.
class NavMeshAgent final : public Component {
 public:
  // One that cannot be reached is approached as closely as can be.
  void SetDestination(Vec3 position);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // Read when it is enabled.
  Ref<NavMeshSurface> surface;
  float speed = 1;
  float acceleration = 4;
  float turnRate = 7;  // Share of the remaining turn made in a second.

 private:
  static constexpr int kNoSlot = -1;

  void RequestPath();

  std::optional<Vec3> _destination;
  int _slot = kNoSlot;  // In the surface's crowd.
};

}  // namespace smithereens
