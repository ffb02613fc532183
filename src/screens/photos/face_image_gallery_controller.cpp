/*
 * Connects the face signals to the puppet and to the photo store. A loaded puppet is adopted: its
 * face parts and its photo quad replace the former ones, and its own face is shown. A picture from
 * the gallery is only shown, while a newly cropped one is stored first and then shown. Own face
 * and photo exclude each other, and SetupCroppedFace and ClearFace switch between them.
 */
#include "screens/photos/face_image_gallery_controller.h"

#include <utility>

#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/world.h"
#include "puppet/lifecycle/puppet_root.h"
#include "puppet/lifecycle/puppet_services.h"
#include "screens/photos/crop_photo_data.h"
#include "screens/photos/face_providers.h"
#include "screens/photos/stored_photo.h"
#include "services/analytics/game_analytics.h"

namespace smithereens {

void FaceImageGalleryController::Construct(SignalBus& signalBus, ExtendedUserProfile& profile,
                                           GameAnalytics& gameAnalytics,
                                           IPuppetDeathListener& deathListener) {
  // The exchange stores the pointer and returns the former one. A second injection therefore stops
  // here and doesn't subscribe twice, which would store each crop twice.
  if (std::exchange(_photos, &profile.CropPhotoData())) return;  // Injected before.
  // A selection from an earlier session is dropped, to match a puppet that begins with its own
  // face.
  _photos->SetupSelectedId(CropPhotoData::kNoPhoto);

  Listen(signalBus.On<PuppetLoadSignal>(), [this](const auto& signal) { Adopt(*signal.Root); });
  Listen(signalBus.On<ClearFaceSignal>(), [this](const auto&) { ClearFace(); });
  // This handler and the next keep references to the analytics and the death listener, so both
  // must live as long as the subscriptions do.
  Listen(signalBus.On<SelectFaceInGallerySignal>(), [&, this](const auto& signal) {
    SetupCroppedFace(signal.faceTexture);
    gameAnalytics.SendPhotoUseOld(deathListener.TotalDeathsCount());
  });
  Listen(signalBus.On<FaceCroppedSignal>(), [&, this](const auto& signal) {
    SaveTexture(signal.croppedTexture);
    SetupCroppedFace(signal.croppedTexture);
    gameAnalytics.SendPhotoUseNew(deathListener.TotalDeathsCount());
  });
}

void FaceImageGalleryController::Start() {
  // Covers a puppet that is in the scene already. What Adopt has found is kept, because a search
  // of the whole world would be less exact.
  if (_faceParts.empty()) _faceParts = GetWorld().FindAll<FacePartProvider>();
  if (_galleryFaceRenderProvider) return;
  const auto providers = GetWorld().FindAll<GalleryFaceRenderProvider>();
  if (!providers.empty()) _galleryFaceRenderProvider = providers.front();
}

void FaceImageGalleryController::Adopt(PuppetRoot& puppet) {
  _faceParts = puppet.Object().FindAllInChildren<FacePartProvider>();
  _galleryFaceRenderProvider = puppet.Object().FindInChildren<GalleryFaceRenderProvider>();
  ClearFace();
}

void FaceImageGalleryController::SaveTexture(const Texture& picture) {
  _photos->SavePhoto(StoredPhoto::Encode(picture.GetImage()), StoredPhoto::kSize.x,
                     StoredPhoto::kSize.y);
}

void FaceImageGalleryController::SetupCroppedFace(const Texture& picture) {
  // Checked before the own face is hidden; otherwise a puppet without a quad would be left with no
  // face at all.
  if (!picture || !_galleryFaceRenderProvider) return;
  ShowOwnFace(false);
  _galleryFaceRenderProvider->SetupFace(picture);
}

void FaceImageGalleryController::ClearFace() {
  ShowOwnFace(true);
  if (_galleryFaceRenderProvider) _galleryFaceRenderProvider->Deactivate();
  _photos->SetupSelectedId(CropPhotoData::kNoPhoto);
}

void FaceImageGalleryController::ShowOwnFace(bool shown) {
  for (const Ref<FacePartProvider>& part : _faceParts) part->Object().SetActive(shown);
}

}  // namespace smithereens
