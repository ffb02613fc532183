#pragma once

#include "engine/render/mesh_renderer.h"

namespace smithereens {

// Marks a part of the model's own face, which a photo replaces.
class FacePartProvider final : public Component {};

// The quad on the puppet's head that shows a photo.
class GalleryFaceRenderProvider final : public Component {
 public:
  // Shows the picture in its own proportions.
  void SetupFace(const Texture& croppedImage);

  void Activate() { meshRenderer->SetEnabled(true); }
  void Deactivate() { meshRenderer->SetEnabled(false); }
  void DestroyOldTexture() { meshRenderer->material.texture = {}; }

  Ref<MeshRenderer> meshRenderer;
  float scaleCoefficient = 0.1f;  // The photo's height.
};

}  // namespace smithereens
