#pragma once

#include "engine/render/drawable.h"

namespace smithereens {

// Shows a mesh at its object's pose. Any field may change at any time; all moving meshes are drawn
// together, so their cost is their triangles and not their number.
class MeshRenderer final : public Drawable {
 public:
  explicit MeshRenderer(SharedMesh shown = nullptr, Material surface = {})
      : mesh(std::move(shown)), material(std::move(surface)) {}

  void Draw(DrawSink& sink) const override;

  SharedMesh mesh;
  Material material;
  Color tint = kWhite;

  // Scenery is lit once, with soft shadows, and then costs next to nothing; moving, changing or
  // hiding any of it lights all of it again. It has no texture. Large faces need no subdividing.
  bool isScenery = false;

  // Scenery shades other scenery; anything else that is opaque gets a soft spot on the floor.
  bool castsShadows = true;
  bool receivesShadows = true;  // Only scenery does.

 private:
  mutable SharedMesh _measured;  // The mesh that `_bounds` is of.
  mutable Bounds _bounds;
};

// The soft shadow on the floor of an ellipsoid that is itself unseen. One on each limb shades a
// figure whose many pieces cast none of their own.
class BlobShadow final : public Drawable {
 public:
  void Draw(DrawSink& sink) const override;

  Vec3 center;
  Vec3 size{1};  // Diameters along the object's axes.
  float opacity = 1;
};

}  // namespace smithereens
