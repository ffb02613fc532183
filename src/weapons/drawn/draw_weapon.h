#pragma once

#include <span>

#include "engine/scene/scene_object.h"

// The parts that turn the player's drawing into a weapon.
namespace smithereens {

class IDrawDataGetter;
class LineRenderer;
class MeshRenderer;
class TubeRenderer;

// Sets pairs of boxes along the line: one box breaks the puppet, and the other shoves it.
class DrawWeaponColliderSetup final : public Component {
 public:
  // In world space. The first point gets no pair.
  void SetupMeshDestroyLayer(std::span<const Vec3> positions) const;
  void CreateCollider(Vec3 position, SceneObject& parent, int layer) const;

  Ref<SceneObject> meshColliderParent;  // The boxes take their parents' scale.
  Ref<SceneObject> bodyColliderParent;
  float colliderScale = 1;
  int colliderCount = 5;  // One more than the most pairs.
};

// Gives the tube its place in the weapon.
class DrawWeaponAdjust final : public Component {
 public:
  void Adjust() const;
  void AdjustVerticalPosition() const;
  void AdjustHorizontalPosition() const {}
  void AdjustRotation() const;

  Ref<MeshRenderer> renderer;
  float offsetX = 0;
  float offsetY = 0;
  float offsetZ = 0;
};

// Builds the weapon from the last drawing.
class DrawWeaponBuilder final : public Component {
 public:
  void Construct(IDrawDataGetter& drawing) { _drawing = &drawing; }
  void Start() override;

  Ref<TubeRenderer> tubeRenderer;
  Ref<DrawWeaponColliderSetup> colliderSetup;
  Ref<DrawWeaponAdjust> adjust;
  Ref<LineRenderer> outline;  // Gets the same points, in its own space.

 private:
  IDrawDataGetter* _drawing = nullptr;
};

}  // namespace smithereens
