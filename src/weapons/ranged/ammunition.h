#pragma once

#include "engine/scene/scene_object.h"
#include "weapons/catalogue/weapon_id.h"

// How a piece of ammunition is made and gets on its way.
namespace smithereens {

class Container;
class IAmmunitionPathProvider;
class Rigidbody;

// Sets its piece off towards a point of the world.
class AmmunitionSend : public Component {
 public:
  virtual void Send(Vec3 coordinate) = 0;
};

// The root of every ammunition template.
class AmmunitionRoot final : public Component {
 public:
  void Validate() override;

  void Send(Vec3 coordinate) const { send->Send(coordinate); }

  Ref<AmmunitionSend> send;
};

// Straight flight.
class MoveOnDirection final : public Component {
 public:
  void FixedUpdate() override;

  Ref<Rigidbody> body;
  float speed = 0;           // Units a second; with `useVelocity`, that times the physics step.
  bool useVelocity = false;  // Otherwise the body is moved, which suits a kinematic one too.
  Vec3 Direction;
  bool NeedMove = false;
};

class SendToDirection final : public AmmunitionSend {
 public:
  void Send(Vec3 coordinate) override;

  Ref<AmmunitionRoot> root;
  Ref<MoveOnDirection> move;
};

// A throw, which covers the way across to its target in one second. How far it goes is up to
// `force` alone.
class SendToDirectionParabolic final : public AmmunitionSend {
 public:
  void Send(Vec3 coordinate) override;

  Ref<Rigidbody> body;
  Vec3 force{0, 0, 20};  // Units a second, along the world's axes.
};

class IAmmunitionFactory {
 public:
  virtual ~IAmmunitionFactory() = default;

  // Injected, at the scene's root.
  virtual AmmunitionRoot& Create(AmmunitionId id) = 0;
};

class AmmunitionFactory final : public IAmmunitionFactory {
 public:
  AmmunitionFactory(Container& container, IAmmunitionPathProvider& paths)
      : _container(container), _paths(paths) {}

  AmmunitionRoot& Create(AmmunitionId id) override;

 private:
  Container& _container;
  IAmmunitionPathProvider& _paths;
};

}  // namespace smithereens
