/*
 * Puts a photo on the quad at its own proportions: 300 x 600 at scale 0.1 becomes 0.05 wide and
 * 0.1 high.
 */
#include "screens/photos/face_providers.h"

#include "engine/scene/scene_object.h"

namespace smithereens {

void GalleryFaceRenderProvider::SetupFace(const Texture& croppedImage) {
  const Vec2 size = croppedImage.Size();
  meshRenderer->material.texture = croppedImage;
  meshRenderer->Object().SetLocalScale(Vec3(size.x / size.y, 1, 1) * scaleCoefficient);
  Activate();
}

}  // namespace smithereens
