#pragma once

#include <vector>

#include "core/widgets/buttons.h"
#include "engine/ui/graphics/graphic.h"

namespace smithereens {

class CropPhotoData;
class ExtendedUserProfile;
class IWindowService;
class SignalBus;
struct PhotoData;

// A cell of the face tab. It ignores clicks while it is the selected one.
class BaseFaceItem : public ButtonBehaviour {
 public:
  void OnCreate() final;

  bool IsSelected() const { return _selected; }
  void Select() { SetSelected(true); }
  void Unselect() { SetSelected(false); }
  void UpdateSelected();

  Ref<SceneObject> selectionFrame;
  Ref<SceneObject> selectionCheckmark;

 private:
  virtual void Choose() = 0;
  void SetSelected(bool selected);

  bool _selected = false;
};

// The puppet's own face.
class DefaultFaceItem final : public BaseFaceItem {
 public:
  Event<> DefaultItemClicked;

 private:
  void Choose() override;
};

// One slot for a stored photo.
class FaceItem final : public BaseFaceItem {
 public:
  // Without a photo, or with one that cannot be read, the cell is left out. Whoever shares its
  // earlier texture keeps it.
  void SetupIcon(const PhotoData* data);
  void Refresh(const PhotoData* data) { SetupIcon(data); }

  void Activate();
  void Deactivate();

  const Texture& FaceTexture() const { return iconImage->texture; }
  int ID() const { return _id; }

  Event<FaceItem&> ItemClicked;
  Ref<RawImage> iconImage;

 private:
  void Choose() override { ItemClicked(*this); }

  int _id = -1;
};

// Lists the stored photos, and puts the chosen face on the puppet.
class GalleryFaceManager final : public Component {
 public:
  void Construct(ExtendedUserProfile& profile, SignalBus& signalBus, IWindowService& windowService);
  void OnCreate() override;

  void RefreshItems();

  std::vector<Ref<FaceItem>> faceItems;
  Ref<DefaultFaceItem> clearFaceButton;

 private:
  void ItemClickedListener(FaceItem& item);
  void ClearFaceButtonClickListener();
  void MarkSelected();

  CropPhotoData* _photos = nullptr;
  SignalBus* _signalBus = nullptr;
  IWindowService* _windowService = nullptr;
};

}  // namespace smithereens
