#pragma once

#include "engine/scene/scene_object.h"

// Small steady motions for weapons and props.
namespace smithereens {

class Rigidbody;

class FollowComponent final : public Component {
 public:
  void Update() override;

  bool HasTarget() const { return static_cast<bool>(Target); }
  Vec3 TargetPosition() const { return Target ? Target->Position() : Vec3(); }
  Vec3 CurrentPosition() const { return Object().Position(); }

  Ref<SceneObject> Target;
  Vec3 Offset;
  float Lerp = 0;           // Share of the remaining way covered in each frame.
  bool constrainX = false;  // A constrained axis stays where it is.
  bool constrainY = false;
  bool constrainZ = false;
};

// Pins some of its target's world coordinates.
class MoveConstrains final : public Component {
 public:
  void Update() override;

  Ref<SceneObject> target;
  bool constrainX = false;
  bool constrainY = false;
  bool constrainZ = false;
  float x = 0;
  float y = 0;
  float z = 0;
};

class RotationComponent final : public Component {
 public:
  void Update() override { target->Rotate(AngleAxis(speed * DeltaTime(), axis)); }

  Ref<SceneObject> target;
  Vec3 axis;        // The target's own.
  float speed = 0;  // Degrees a second.
};

class PhysicRotationComponent final : public Component {
 public:
  void FixedUpdate() override;

  Ref<Rigidbody> target;
  Vec3 axis;
  float speed = 0;  // Degrees a second.
};

}  // namespace smithereens
