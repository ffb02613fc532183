#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace smithereens {

class CropPhotoData;
class ExtendedUserProfile;
class FacePartProvider;
class GalleryFaceRenderProvider;
class GameAnalytics;
class IPuppetDeathListener;
class PuppetRoot;
class SignalBus;

// Answers the face signals: it puts photos on the puppet, takes them off, and stores new ones.
// Every new puppet starts with its own face.
class FaceImageGalleryController final : public Component {
 public:
  void Construct(SignalBus& signalBus, ExtendedUserProfile& profile, GameAnalytics& gameAnalytics,
                 IPuppetDeathListener& deathListener);
  void Start() override;

 private:
  void Adopt(PuppetRoot& puppet);
  void SaveTexture(const Texture& picture);
  void SetupCroppedFace(const Texture& picture);
  void ClearFace();
  void ShowOwnFace(bool shown);

  CropPhotoData* _photos = nullptr;
  Ref<GalleryFaceRenderProvider> _galleryFaceRenderProvider;  // Empty without a head.
  std::vector<Ref<FacePartProvider>> _faceParts;
};

}  // namespace smithereens
