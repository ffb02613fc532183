#pragma once

#include "engine/render/image.h"

namespace smithereens {

struct PhotoData;

// A photo as the text that a save file holds.
namespace StoredPhoto {

inline constexpr IVec2 kSize{105, 140};

// The picture at kSize.
std::string Encode(const Image& picture);

// Throws if the photo's size is absurd, or if its text is not Base64 or is too short for that size.
Image Decode(const PhotoData& photo);

}  // namespace StoredPhoto
}  // namespace smithereens
