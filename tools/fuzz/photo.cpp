// Any stored photo is either refused, or decoded to a picture of the size that it states.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "screens/photos/crop_photo_data.h"
#include "screens/photos/stored_photo.h"

namespace smithereens {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider input(bytes, size);
  PhotoData photo;
  photo.width = input.ConsumeIntegral<int>();
  photo.height = input.ConsumeIntegral<int>();
  photo.savedPhoto = input.ConsumeRemainingBytesAsString();
  try {
    if (StoredPhoto::Decode(photo).Size() != IVec2(photo.width, photo.height)) std::abort();
  } catch (const Error&) {
  }
  return 0;
}

}  // namespace smithereens
