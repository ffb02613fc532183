/*
 * Keeps a short list of face photos and the fields that are saved with them. An id grows with each
 * photo, while an index is the slot that photos share in turn. SavePhoto assigns both, keeps the
 * list sorted by id and selects the new photo.
 */
#include "screens/photos/crop_photo_data.h"

#include <algorithm>

#include "core/helpers/saturate.h"

namespace smithereens {

void PhotoData::Describe(Archive& archive) {
  archive.Member("savedPhoto", savedPhoto);
  archive.Member("id", id);
  archive.Member("index", index);
  archive.Member("width", width);
  archive.Member("height", height);
}

void CropPhotoData::Describe(Archive& archive) {
  archive.Member("cropPhotosData", _savedPhotos);
  // The saved name says index, but the value is a photo's id.
  archive.Member("selectedIndex", _selectedId);
  archive.Member("mainIndex", _mainIndex);
  archive.Member("uniqApplied", _uniqApplied);
  archive.Member("crop_count", _cropCount);
  archive.Member("custom_image_was_selected_at_least_once", _customImageWasSelectedAtLeastOnce);
}

const PhotoData* CropPhotoData::GetPhoto(int index) const {
  const auto found = std::ranges::find(_savedPhotos, index, &PhotoData::index);
  return found == _savedPhotos.end() ? nullptr : &*found;
}

void CropPhotoData::SavePhoto(std::string newPhoto, int width, int height) {
  const int id = _mainIndex;
  CountUp(_mainIndex);
  // Slots go round in sevens: id 9 gets slot 9 % 7 = 2, which id 2 held before.
  PhotoData photo{std::move(newPhoto), id, id % kMaxCount, width, height};
  if (SavedPhotoCount() < kMaxCount) {
    _savedPhotos.push_back(std::move(photo));
  } else {
    // Its slot holds the oldest photo, unless the file was written by hand.
    auto slot = std::ranges::find(_savedPhotos, photo.index, &PhotoData::index);
    if (slot == _savedPhotos.end())
      slot = std::ranges::min_element(_savedPhotos, {}, &PhotoData::id);
    *slot = std::move(photo);
  }
  // A replacement sits where the old photo was, so sorting moves it to the end and keeps the list
  // oldest first.
  std::ranges::stable_sort(_savedPhotos, {}, &PhotoData::id);
  // The gallery has a place for the newest seven only.
  if (SavedPhotoCount() > kMaxCount)
    _savedPhotos.erase(_savedPhotos.begin(), _savedPhotos.end() - kMaxCount);

  _selectedId = id;
  if (std::ranges::count(_uniqApplied, id) == 0) _uniqApplied.push_back(id);
}

}  // namespace smithereens
