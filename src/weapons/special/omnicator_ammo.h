#pragma once

#include <optional>
#include <span>

#include "engine/scene/scene_object.h"
#include "screens/drawing/line_drawer.h"

// A drawing in flight. All points are given in world space.
namespace smithereens {

class MoveOnDirection;

class OmnicatorAmmoViewSetup final : public Component {
 public:
  void Setup(std::span<const Vec3> points);
  bool HasDrawer() const { return _drawer.has_value(); }

  Ref<SceneObject> root;
  Ref<LineRenderer> renderer;  // Draws in the root's space.

 private:
  std::optional<LineDrawer> _drawer;
};

// Strings balls along the line.
class OmnicatorAmmoPhysicSetup final : public Component {
 public:
  void Setup(std::span<const Vec3> points);

  Ref<SceneObject> root;
  Ref<SceneObject> colliderParent;  // At the root's origin.
  float size = 1;                   // A ball's radius.
  float skip = 5;                   // Points from one ball to the next, and before the first.
};

class OmnicatorAmmo final : public Component {
 public:
  void Initialize(std::span<const Vec3> points);
  void Move(Vec3 direction);

  Ref<OmnicatorAmmoViewSetup> viewSetup;
  Ref<OmnicatorAmmoPhysicSetup> physicSetup;
  Ref<MoveOnDirection> move;
};

}  // namespace smithereens
