/*
 * Keeps the face tab's cells in step with the stored photos and the selected id. RefreshItems
 * fills the cells from the photo list; a clicked cell raises its event, and the manager records
 * the id, fires a signal that sets or clears the face, re-marks the cells and opens the game
 * window. The selected id lives in CropPhotoData, and MarkSelected carries it over into the cells'
 * flags.
 */
#include "screens/gallery/cells/face_items.h"

#include "core/profile/extended_user_profile.h"
#include "core/session/signals.h"
#include "core/windows/window.h"
#include "engine/base/log.h"
#include "engine/inject/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "screens/photos/crop_photo_data.h"
#include "screens/photos/stored_photo.h"

namespace smithereens {

class GameWindow;

namespace {

// A photo whose decoding throws an Error is logged and yields an empty texture, which SetupIcon
// handles like a missing photo.
Texture TextureOf(const PhotoData& photo) {
  try {
    return Texture(StoredPhoto::Decode(photo));
  } catch (const Error& error) {
    LogError("Stored photo {} is damaged: {}", photo.id, error.what());
    return {};
  }
}

}  // namespace

void BaseFaceItem::OnCreate() {
  Listen(button->OnClick, [this] {
    if (!_selected) Choose();
  });
}

void BaseFaceItem::UpdateSelected() {
  selectionFrame->SetActive(_selected);
  selectionCheckmark->SetActive(_selected);
}

void BaseFaceItem::SetSelected(bool selected) {
  _selected = selected;
  UpdateSelected();
}

void DefaultFaceItem::Choose() {
  DefaultItemClicked();
  Select();
}

void FaceItem::SetupIcon(const PhotoData* data) {
  iconImage->texture = data ? TextureOf(*data) : Texture();
  // Null data gives an empty texture, so data can be dereferenced below this line.
  if (!FaceTexture()) return Deactivate();
  _id = data->id;
  Activate();
}

void FaceItem::Activate() { Object().SetActive(true); }
void FaceItem::Deactivate() { Object().SetActive(false); }

void GalleryFaceManager::Construct(ExtendedUserProfile& profile, SignalBus& signalBus,
                                   IWindowService& windowService) {
  _photos = &profile.CropPhotoData();
  _signalBus = &signalBus;
  _windowService = &windowService;
}

void GalleryFaceManager::OnCreate() {
  Listen(clearFaceButton->DefaultItemClicked, [this] { ClearFaceButtonClickListener(); });
  for (const Ref<FaceItem>& item : faceItems) {
    Listen(item->ItemClicked, [this](FaceItem& clicked) { ItemClickedListener(clicked); });
  }
}

void GalleryFaceManager::RefreshItems() {
  const std::vector<PhotoData>& photos = _photos->SavedPhotos();
  for (std::size_t i = 0; i < faceItems.size(); ++i) {
    // With five cells and two photos, cells 0 and 1 get photos and 2 to 4 get null; photos beyond
    // the last cell are not shown.
    faceItems[i]->Refresh(i < photos.size() ? &photos[i] : nullptr);
  }
  MarkSelected();
}

void GalleryFaceManager::ItemClickedListener(FaceItem& item) {
  _photos->SetupSelectedId(item.ID());
  _signalBus->Fire(SelectFaceInGallerySignal{item.FaceTexture()});
  MarkSelected();
  Spawn(_windowService->Show<GameWindow>());
}

void GalleryFaceManager::ClearFaceButtonClickListener() {
  _photos->SetupSelectedId(CropPhotoData::kNoPhoto);
  MarkSelected();
  _signalBus->Fire<ClearFaceSignal>();
  Spawn(_windowService->Show<GameWindow>());
}

void GalleryFaceManager::MarkSelected() {
  const int selected = _photos->SelectedId();
  selected < 0 ? clearFaceButton->Select() : clearFaceButton->Unselect();
  for (const Ref<FaceItem>& item : faceItems) {
    // The texture test matters because an emptied cell still holds its old id, which could equal
    // the selected one.
    const bool isWorn = selected >= 0 && item->FaceTexture() && item->ID() == selected;
    isWorn ? item->Select() : item->Unselect();
  }
}

}  // namespace smithereens
