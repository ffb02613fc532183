#pragma once

#include "core/saves/saveable.h"

namespace smithereens {

// One stored face photo.
struct PhotoData {
  static std::string_view SavedType() { return "Game.PhotoTake.PhotoData, Smithereens"; }
  void Describe(Archive& archive);

  std::string savedPhoto;  // Base64 of RGBA pixels, bottom row first, then the smaller mip levels.
  int id = 0;
  int index = 0;  // Its slot.
  int width = 0;
  int height = 0;
};

// The most recent face photos, and which one the puppet wears.
class CropPhotoData final : public SaveableBase {
 public:
  static constexpr int kMaxCount = 7;
  static constexpr int kNoPhoto = -1;

  std::string_view SavedType() const override {
    return "Game.PhotoTake.CropPhotoData, Smithereens";
  }
  void Describe(Archive& archive) override;

  // Oldest first.
  const std::vector<PhotoData>& SavedPhotos() const { return _savedPhotos; }
  int SavedPhotoCount() const { return static_cast<int>(_savedPhotos.size()); }

  // The photo in that slot, or null.
  const PhotoData* GetPhoto(int index) const;

  // Stores and selects it. Once the slots are full it takes the place of the oldest.
  void SavePhoto(std::string newPhoto, int width, int height);

  int SelectedId() const { return _selectedId; }
  void SetupSelectedId(int id) { _selectedId = id; }

  // The id that the next photo gets.
  int MainIndex() const { return _mainIndex; }
  int UniqAppliedCount() const { return static_cast<int>(_uniqApplied.size()); }

  // While it is 0 the next crop is free.
  int CropCount() const { return _cropCount; }
  void SetCropCount(int count) { _cropCount = count; }

  bool CustomImageWasSelectedAtLeastOnce() const { return _customImageWasSelectedAtLeastOnce; }
  void SetCustomImageWasSelectedAtLeastOnce(bool selected) {
    _customImageWasSelectedAtLeastOnce = selected;
  }

 private:
  std::vector<PhotoData> _savedPhotos;
  int _selectedId = 0;
  int _mainIndex = 0;
  std::vector<int> _uniqApplied;
  int _cropCount = 0;
  bool _customImageWasSelectedAtLeastOnce = false;
};

}  // namespace smithereens
