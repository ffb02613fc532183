#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace smithereens {

class BodyHealth;
class LookAt;
class MoveToTarget;
class MuscleController;
class PointsManager;
class PuppetAnimator;
class PuppetBody;
class PuppetCommandExecution;
class PuppetFx;
class Rigidbody;

// The rag-doll's physical bodies.
class PuppetPhysicRoot final : public Component {
 public:
  void Validate() override;

  Rigidbody& RootRigidbody() const { return *rootRigidBody; }

  // For every body.
  void SetKinematic(bool kinematic);
  void UseGravity(bool use);
  void SetVelocity(Vec3 velocity);

  Ref<Rigidbody> rootRigidBody;
  std::vector<Ref<Rigidbody>> ragdollRigidbodies;
};

// The root of the visible model. Its body walks and turns, and counts as the puppet's position.
class PuppetRenderRoot final : public Component {
 public:
  // Takes the rigid body on this object, if there is one.
  void SetupRb();

  Rigidbody& RootRigidbody() const { return *rootRigidbody; }
  Vec3 Position() const;

  Ref<Rigidbody> rootRigidbody;
};

// Marks a render model.
class RenderModelSetup final : public Component {};

// The root of a puppet, through which its parts are reached.
class PuppetRoot final : public Component {
 public:
  PuppetPhysicRoot& PhysicRoot() const { return *physicRoot; }
  PuppetRenderRoot& RenderRoot() const { return *renderRoot; }
  PuppetBody& Body() const { return *body; }
  MuscleController& Master() const { return *master; }
  PuppetAnimator& Animator() const { return *animator; }
  PointsManager& Points() const { return *points; }
  BodyHealth& Health() const { return *health; }
  smithereens::PuppetFx& PuppetFx() const { return *puppetFx; }
  PuppetCommandExecution& CommandExecution() const { return *commandExecution; }
  smithereens::MoveToTarget& MoveToTarget() const { return *moveToTarget; }
  smithereens::LookAt& LookAt() const { return *lookAt; }

  void SetNewPuppetRenderRoot(PuppetRenderRoot& newRenderRoot) { renderRoot = newRenderRoot; }

  Ref<PuppetPhysicRoot> physicRoot;
  Ref<PuppetRenderRoot> renderRoot;
  Ref<PuppetBody> body;
  Ref<MuscleController> master;
  Ref<PuppetAnimator> animator;
  Ref<PointsManager> points;
  Ref<BodyHealth> health;
  Ref<smithereens::PuppetFx> puppetFx;
  Ref<PuppetCommandExecution> commandExecution;
  Ref<smithereens::MoveToTarget> moveToTarget;
  Ref<smithereens::LookAt> lookAt;
};

}  // namespace smithereens
